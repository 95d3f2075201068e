#pragma once

#include "engine/audio/audio_clip.h"

/// Every sound is made once a run, and synthesised only when it is first heard.
namespace driftline::sounds {

enum class EngineType { StraightSix, InlineFour, V8, Diesel, Tractor, Motorbike };
enum class RevRange { Idle, Low, Medium, High };
enum class EngineLoad { On, Off };

/// A loop. The ranges of one engine differ in timbre and share one note, so that at the same pitch they blend
/// without beating.
AudioClipPtr Engine(EngineType type, RevRange range, EngineLoad load = EngineLoad::On);
AudioClipPtr EngineStart();
std::vector<AudioClipPtr> GearShifts();
std::vector<AudioClipPtr> BlowOffs();
std::vector<AudioClipPtr> Backfires();
std::vector<AudioClipPtr> Crashes();
AudioClipPtr Bump();
AudioClipPtr Indicator();
AudioClipPtr TyreDeflate();
AudioClipPtr TyreInflate();

// Loops.
AudioClipPtr ReverseWhine();
AudioClipPtr Turbo();
AudioClipPtr Nitrous();
AudioClipPtr Wind();
AudioClipPtr BrakeSqueal();
AudioClipPtr FlatTyre();
AudioClipPtr SkidOnAsphalt();
AudioClipPtr SkidOnGrass();
AudioClipPtr SkidOnSand();
AudioClipPtr TyreRoll();

}  // namespace driftline::sounds
