#pragma once
// The one argument of a named message or delayed call.
#include <string>
#include <variant>

class GameObject;
class Transform;

using MessageArg = std::variant<std::monostate, bool, int, float, std::string, GameObject*, Transform*>;
