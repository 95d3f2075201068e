#include "vehicle_control/customization/store_codec.h"

#include "engine/core/base64.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/store/settings_store.h"
#include "fuzz/driver/fuzz_target.h"

// Each piece is a stored text that every reader gets: once as it is, and once as the bytes behind valid
// Base64.
namespace driftline::fuzz {
namespace {

using Codec = VKTA_StoreCodec;

int errorLines = 0;

/// A reader either gives what can be written again without loss, or one error and nothing.
template <class T>
void CheckReader(bool (*set)(std::string_view, const std::vector<T>&), auto get) {
    errorLines = 0;
    const std::vector<T> array = get("Hostile", {}, 0);
    Check(errorLines == 0 || (errorLines == 1 && array.empty()),
          "a rejected entry is empty and reported once");

    Check(set("First", array) && set("Second", get("First", {}, 0)), "what was read can be written");
    Check(Store().GetString("First") == Store().GetString("Second"), "a round trip changes no byte");
}

void CheckEveryReader(const std::string& stored) {
    Store().SetString("Hostile", stored);
    CheckReader<int>(Codec::SetIntArray, Codec::GetIntArray);
    CheckReader<float>(Codec::SetFloatArray, Codec::GetFloatArray);
    CheckReader<bool>(Codec::SetBoolArray, Codec::GetBoolArray);
    CheckReader<std::string>(Codec::SetStringArray, Codec::GetStringArray);
    CheckReader<Vec2>(Codec::SetVector2Array, Codec::GetVector2Array);
    CheckReader<Vec3>(Codec::SetVector3Array, Codec::GetVector3Array);
    CheckReader<Quat>(Codec::SetQuaternionArray, Codec::GetQuaternionArray);
    CheckReader<Color>(Codec::SetColorArray, Codec::GetColorArray);
    Codec::GetVector2("Hostile");
    Codec::GetVector3("Hostile");
    Codec::GetQuaternion("Hostile");
    Codec::GetColor("Hostile");
    Codec::ShowArrayType("Hostile");
    Check(Store().GetString("Hostile") == stored, "reading repairs nothing");
}

}  // namespace

std::vector<Input> Seeds() {
    std::vector<Input> seeds = {{ToPiece("AwIB|abc")}, {ToPiece("AwMAAg==|ş|€🚗")}};
    for (const char* text :
         {"AQEAAAACAAAA", "AAAAgD8AAIA/AACAPwAAgD8=", "AgkAAAD/AQ==", "BAAAAD8AAADA",
          "BQAAgD8AAABAAABAQA==", "BgAAgD8AAABAAABAQAAAgEA=", "BwAAgD8AAABAAABAQAAAgEA="}) {
        seeds.push_back({ToPiece(text), FromBase64(text).value()});
    }
    return seeds;
}

void Run(const Input& input) {
    const World world;
    Log::SetSink([](LogLevel level, std::string_view) { errorLines += level == LogLevel::Error ? 1 : 0; });
    for (const Piece& piece : input) {
        Check(FromBase64(ToBase64(piece)) == piece, "Base64 gives back what it was given");
        CheckEveryReader({piece.begin(), piece.end()});
        CheckEveryReader(ToBase64(piece));
    }
}

}  // namespace driftline::fuzz
