/*
 * Hands the arguments after the program's name to RunApplication.
 */
#include "content/content.h"
#include "engine/app/application.h"

int main(int argc, char** argv) {
    return driftline::RunApplication({argv + 1, argv + argc}, driftline::RegisterContent);
}
