/*
 * Hands the arguments after the program's name and the standard streams to RunAutoplay.
 */
#include "autoplay/autoplay.h"

#include <iostream>

#include "content/content.h"

int main(int argc, char** argv) {
    return driftline::RunAutoplay({argv + 1, argv + argc}, driftline::RegisterContent,
                                  {std::cin, std::cout, std::cerr});
}
