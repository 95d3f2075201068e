/*
 * Holds the JSON from which VKTA_InputActions is built: three action maps with their bindings,
 * followed by the control schemes. Names are the link to the C++ side, because the header finds
 * maps, actions and schemes by these exact strings, while a path can change without touching any
 * code. Each group on a binding or a composite part is the name of a scheme listed at the end.
 * Renaming a scheme therefore means changing its groups here and the string in its getter. An
 * action that is added here also needs a field in its view before code can reach it by name.
 */
#include "vehicle_control/input/input_actions.h"

namespace driftline {

// A comment placed inside the literal would become part of the JSON. The json delimiter is needed
// because values such as "1DAxis(minValue=0)" contain a parenthesis followed by a quote, which
// would end a raw string without a delimiter. Handbrake is the one Button action without a Press
// interaction; the manager reads its value every frame instead of waiting for a notification.
// Processors sit on a single binding, except for Zoom, where they apply to the action. Orbit
// scales only the mouse this way: a delta of 8 by -4 becomes 2 by -1.
const std::string_view VKTA_InputActions::text = R"json(
{"name": "VKTA_InputActions",
 "maps": [
  {"name": "Vehicle", "actions": [
    {"name": "Throttle", "type": "Value", "controlType": "Axis", "bindings": [
      {"name": "arrows", "composite": "1DAxis(minValue=0)", "parts": [
        {"name": "negative", "path": "", "group": "Keyboard Mouse"},
        {"name": "positive", "path": "<Keyboard>/upArrow", "group": "Keyboard Mouse"}]},
      {"name": "wasd", "composite": "1DAxis(minValue=0)", "group": "Keyboard Mouse", "parts": [
        {"name": "negative", "path": "", "group": "Keyboard Mouse"},
        {"name": "positive", "path": "<Keyboard>/w", "group": "Keyboard Mouse"}]},
      {"name": "gamepads", "composite": "1DAxis(minValue=0)", "parts": [
        {"name": "negative", "path": "", "group": "Gamepad"},
        {"name": "positive", "path": "<Gamepad>/rightTrigger", "group": "Gamepad"}]},
      {"name": "G29/920", "composite": "1DAxis(minValue=0)", "parts": [
        {"name": "negative", "path": "<Joystick>/stick/down", "group": "G920"},
        {"name": "positive", "path": "<Joystick>/stick/up", "group": "G920"}]},
      {"path": "<OculusTouchController>{RightHand}/trigger", "group": "Oculus Quest"}]},
    {"name": "Brake", "type": "Value", "controlType": "Axis", "bindings": [
      {"name": "wasd", "composite": "1DAxis(minValue=0)", "parts": [
        {"name": "negative", "path": "", "group": "Keyboard Mouse"},
        {"name": "positive", "path": "<Keyboard>/s", "group": "Keyboard Mouse"}]},
      {"name": "arrows", "composite": "1DAxis(minValue=0)", "parts": [
        {"name": "negative", "path": "", "group": "Keyboard Mouse"},
        {"name": "positive", "path": "<Keyboard>/downArrow", "group": "Keyboard Mouse"}]},
      {"name": "gamepads", "composite": "1DAxis(minValue=0)", "parts": [
        {"name": "negative", "path": "", "group": "Gamepad"},
        {"name": "positive", "path": "<Gamepad>/leftTrigger", "group": "Gamepad"}]},
      {"name": "G29/920", "composite": "1DAxis(minValue=0)", "processors": "Scale(factor=2)", "parts": [
        {"name": "negative", "path": "<HID::Logitech G920 Driving Force Racing Wheel for Xbox One>/z",
         "group": "G920"}]},
      {"path": "<OculusTouchController>{LeftHand}/trigger", "group": "Oculus Quest"}]},
    {"name": "Steering", "type": "Value", "controlType": "Axis", "bindings": [
      {"name": "wasd", "composite": "1DAxis", "parts": [
        {"name": "Negative", "path": "<Keyboard>/a", "group": "Keyboard Mouse"},
        {"name": "Positive", "path": "<Keyboard>/d", "group": "Keyboard Mouse"}]},
      {"name": "arrows", "composite": "1DAxis", "parts": [
        {"name": "negative", "path": "<Keyboard>/leftArrow", "group": "Keyboard Mouse"},
        {"name": "Positive", "path": "<Keyboard>/rightArrow", "group": "Keyboard Mouse"}]},
      {"name": "gamepads", "composite": "1DAxis", "parts": [
        {"name": "Negative", "path": "<Gamepad>/leftStick/left", "group": "Gamepad"},
        {"name": "Positive", "path": "<Gamepad>/leftStick/right", "group": "Gamepad"}]},
      {"path": "<HID::Logitech G920 Driving Force Racing Wheel for Xbox One>/stick/x", "group": "G920",
       "processors": "Scale(factor=5)"},
      {"path": "<OculusTouchController>{LeftHand}/thumbstick/x", "group": "Oculus Quest"}]},
    {"name": "Handbrake", "type": "Button", "controlType": "Button", "bindings": [
      {"name": "keyboard", "composite": "1DAxis(minValue=0)", "parts": [
        {"name": "negative", "path": "", "group": "Keyboard Mouse"},
        {"name": "positive", "path": "<Keyboard>/space", "group": "Keyboard Mouse"}]},
      {"name": "gamepads", "composite": "1DAxis(minValue=0)", "parts": [
        {"name": "negative", "path": "", "group": "Gamepad"},
        {"name": "positive", "path": "<Gamepad>/buttonSouth", "group": "Gamepad"}]},
      {"path": "<HID::Logitech G920 Driving Force Racing Wheel for Xbox One>/button2", "group": "G920"},
      {"path": "<OculusTouchController>{RightHand}/primaryButton", "group": "Oculus Quest"}]},
    {"name": "Start/Stop Engine", "type": "Button", "controlType": "Button", "interactions": "Press",
     "bindings": [
      {"path": "<Keyboard>/i", "group": "Keyboard Mouse"},
      {"path": "<Gamepad>/buttonNorth", "group": "Gamepad"},
      {"path": "<HID::Logitech G920 Driving Force Racing Wheel for Xbox One>/button7", "group": "G920"}]},
    {"name": "Low Beam Lights", "type": "Button", "controlType": "Button", "interactions": "Press",
     "bindings": [
      {"path": "<Keyboard>/l", "group": "Keyboard Mouse"},
      {"path": "<Gamepad>/dpad/up", "group": "Gamepad"},
      {"path": "<HID::Logitech G920 Driving Force Racing Wheel for Xbox One>/button10", "group": "G920"}]},
    {"name": "High Beam Lights", "type": "Button", "controlType": "Button", "interactions": "Press",
     "bindings": [
      {"path": "<Keyboard>/k", "group": "Keyboard Mouse"},
      {"path": "<Gamepad>/leftStick/down", "group": "Gamepad"},
      {"path": "<HID::Logitech G920 Driving Force Racing Wheel for Xbox One>/button9", "group": "G920"}]},
    {"name": "Indicator Right", "type": "Button", "controlType": "Button", "interactions": "Press",
     "bindings": [
      {"path": "<Keyboard>/e", "group": "Keyboard Mouse"},
      {"path": "<Gamepad>/dpad/right", "group": "Gamepad"},
      {"path": "<HID::Logitech G920 Driving Force Racing Wheel for Xbox One>/hat/right", "group": "G920"}]},
    {"name": "Indicator Left", "type": "Button", "controlType": "Button", "interactions": "Press",
     "bindings": [
      {"path": "<Keyboard>/q", "group": "Keyboard Mouse"},
      {"path": "<Gamepad>/dpad/left", "group": "Gamepad"},
      {"path": "<HID::Logitech G920 Driving Force Racing Wheel for Xbox One>/hat/left", "group": "G920"}]},
    {"name": "Indicator Hazard", "type": "Button", "controlType": "Button", "interactions": "Press",
     "bindings": [
      {"path": "<Keyboard>/z", "group": "Keyboard Mouse"},
      {"path": "<Gamepad>/dpad/down", "group": "Gamepad"},
      {"path": "<HID::Logitech G920 Driving Force Racing Wheel for Xbox One>/hat/up", "group": "G920"}]},
    {"name": "Gear Shift Up", "type": "Button", "controlType": "Button", "interactions": "Press",
     "bindings": [
      {"path": "<Keyboard>/shift", "group": "Keyboard Mouse"},
      {"path": "<Gamepad>/rightShoulder", "group": "Gamepad"},
      {"path": "<HID::Logitech G920 Driving Force Racing Wheel for Xbox One>/button5", "group": "G920"},
      {"path": "<OculusTouchController>{RightHand}/gripPressed", "group": "Oculus Quest"}]},
    {"name": "Gear Shift Down", "type": "Button", "controlType": "Button", "interactions": "Press",
     "bindings": [
      {"path": "<Keyboard>/ctrl", "group": "Keyboard Mouse"},
      {"path": "<Gamepad>/leftShoulder", "group": "Gamepad"},
      {"path": "<HID::Logitech G920 Driving Force Racing Wheel for Xbox One>/button6", "group": "G920"},
      {"path": "<OculusTouchController>{LeftHand}/gripPressed", "group": "Oculus Quest"}]},
    {"name": "NOS", "type": "Value", "controlType": "Axis", "interactions": "Press", "bindings": [
      {"name": "keyboard", "composite": "1DAxis(minValue=0)", "parts": [
        {"name": "negative", "path": "", "group": "Keyboard Mouse"},
        {"name": "positive", "path": "<Keyboard>/f", "group": "Keyboard Mouse"}]},
      {"name": "gamepads", "composite": "1DAxis(minValue=0)", "parts": [
        {"name": "negative", "path": "", "group": "Gamepad"},
        {"name": "positive", "path": "<Gamepad>/buttonEast", "group": "Gamepad"}]},
      {"name": "1D Axis", "composite": "1DAxis(minValue=0)", "parts": [
        {"name": "negative", "path": "", "group": "G920"},
        {"name": "positive",
         "path": "<HID::Logitech G920 Driving Force Racing Wheel for Xbox One>/trigger", "group": "G920"}]},
      {"path": "<OculusTouchController>{RightHand}/secondaryButton", "group": "Oculus Quest"}]},
    {"name": "Trailer Detach", "type": "Button", "controlType": "Button", "interactions": "Press",
     "bindings": [
      {"path": "<Keyboard>/t", "group": "Keyboard Mouse"},
      {"path": "<Gamepad>/rightStickPress", "group": "Gamepad"}]},
    {"name": "N Gear", "type": "Button", "controlType": "Button", "interactions": "Press", "bindings": [
      {"path": "<Keyboard>/n", "group": "Keyboard Mouse"},
      {"path": "", "group": "G920"}]},
    {"name": "1stGear", "type": "Button", "controlType": "Button", "interactions": "Press", "bindings": [
      {"path": "<HID::Logitech G920 Driving Force Racing Wheel for Xbox One>/button13", "group": "G920"}]},
    {"name": "2ndGear", "type": "Button", "controlType": "Button", "interactions": "Press", "bindings": [
      {"path": "<HID::Logitech G920 Driving Force Racing Wheel for Xbox One>/button14", "group": "G920"}]},
    {"name": "3rdGear", "type": "Button", "controlType": "Button", "interactions": "Press", "bindings": [
      {"path": "<HID::Logitech G920 Driving Force Racing Wheel for Xbox One>/button15", "group": "G920"}]},
    {"name": "4thGear", "type": "Button", "controlType": "Button", "interactions": "Press", "bindings": [
      {"path": "<HID::Logitech G920 Driving Force Racing Wheel for Xbox One>/button16", "group": "G920"}]},
    {"name": "5thGear", "type": "Button", "controlType": "Button", "interactions": "Press", "bindings": [
      {"path": "<HID::Logitech G920 Driving Force Racing Wheel for Xbox One>/button17", "group": "G920"}]},
    {"name": "6thGear", "type": "Button", "controlType": "Button", "interactions": "Press", "bindings": [
      {"path": "<HID::Logitech G920 Driving Force Racing Wheel for Xbox One>/button18", "group": "G920"}]},
    {"name": "RGear", "type": "Button", "controlType": "Button", "interactions": "Press", "bindings": [
      {"path": "<HID::Logitech G920 Driving Force Racing Wheel for Xbox One>/button12", "group": "G920"}]},
    {"name": "Clutch", "type": "Value", "controlType": "Axis", "interactions": "Press", "bindings": [
      {"path": "<HID::Logitech G920 Driving Force Racing Wheel for Xbox One>/rz", "group": "G920",
       "processors": "Normalize(min=1,max=-1,zero=1)"}]}]},
  {"name": "Camera", "actions": [
    {"name": "Orbit", "type": "Value", "controlType": "Vector2", "bindings": [
      {"path": "<Mouse>/delta", "group": "Keyboard Mouse", "processors": "ScaleVector2(x=0.25,y=0.25)"},
      {"name": "gamepads", "composite": "2DVector(mode=2)", "processors": "StickDeadzone", "parts": [
        {"name": "up", "path": "<Gamepad>/rightStick/up", "group": "Gamepad"},
        {"name": "down", "path": "<Gamepad>/rightStick/down", "group": "Gamepad"},
        {"name": "left", "path": "<Gamepad>/rightStick/left", "group": "Gamepad"},
        {"name": "right", "path": "<Gamepad>/rightStick/right", "group": "Gamepad"}]},
      {"path": "<OculusTouchController>{RightHand}/thumbstick", "group": "Oculus Quest"}]},
    {"name": "Change Camera", "type": "Button", "controlType": "Button", "interactions": "Press",
     "bindings": [
      {"path": "<Keyboard>/c", "group": "Keyboard Mouse"},
      {"path": "<Gamepad>/leftStickPress", "group": "Gamepad"},
      {"path": "<HID::Logitech G920 Driving Force Racing Wheel for Xbox One>/button8", "group": "G920"},
      {"path": "<OculusTouchController>{LeftHand}/primaryButton", "group": "Oculus Quest"}]},
    {"name": "Look Back", "type": "Button", "controlType": "Button", "interactions": "Press",
     "bindings": [
      {"path": "<Keyboard>/b", "group": "Keyboard Mouse"},
      {"path": "<Gamepad>/buttonWest", "group": "Gamepad"},
      {"path": "<HID::Logitech G920 Driving Force Racing Wheel for Xbox One>/hat/down", "group": "G920"},
      {"path": "<OculusTouchController>{RightHand}/thumbstickClicked", "group": "Oculus Quest"}]},
    {"name": "Zoom", "type": "Value", "controlType": "Vector2", "interactions": "Press",
     "processors": "ScaleVector2(x=0.001,y=0.001),InvertVector2", "bindings": [
      {"path": "<Mouse>/scroll", "group": "Keyboard Mouse"}]}]},
  {"name": "Optional", "actions": [
    {"name": "Record", "type": "Button", "controlType": "Button", "interactions": "Press", "bindings": [
      {"path": "<Keyboard>/r", "group": "Keyboard Mouse"}]},
    {"name": "Replay", "type": "Button", "controlType": "Button", "interactions": "Press", "bindings": [
      {"path": "<Keyboard>/p", "group": "Keyboard Mouse"}]}]}],
 "schemes": [
  {"name": "Keyboard Mouse", "requiredDevices": ["<Keyboard>"]},
  {"name": "Gamepad"},
  {"name": "G920"},
  {"name": "Oculus Quest"}]}
)json";

}  // namespace driftline
