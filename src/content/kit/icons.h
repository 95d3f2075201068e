#pragma once

#include "engine/render/texture.h"

namespace driftline {

// clang-format off
enum class Icon {
    None,
    // Menus
    Play, Pause, Restart, Home, Settings, Close, Check, Plus, Minus, Info, Warning, Lock, Power, Exit, Trash,
    ChevronLeft, ChevronRight, ChevronUp, ChevronDown, ArrowLeft, ArrowRight, ArrowUp, ArrowDown,
    Volume, Music, Keyboard, Sliders, Search, Video,
    // Career and online
    Coin, Star, Trophy, Flag, Clock, Globe, Person, People, Chat, Send, City, Moon, Harbour,
    // Garage
    Car, Bike, Wrench, Paint, Wheel, Engine, Brake, Spoiler, Siren, Neon, Decal, Suspension, Gauge,
    // Driving
    SteeringWheel, Throttle, BrakePedal, Handbrake, Nitro, Headlights, Hazard, Abs, Skid, Camera, Record,
    Joystick, Tilt, Touch, Door, Cone, Eye,
    // On foot
    Walk, Jump, Crosshair, Heart, Shield, Bullets, Skull, Pin,
};
// clang-format on

inline constexpr int iconCount = static_cast<int>(Icon::Pin) + 1;

/// A white square picture on a clear ground, to be tinted by its image. Null for None.
TexturePtr IconTexture(Icon icon, int pixels = 128);

}  // namespace driftline
