#pragma once

#include "engine/App.h"

namespace plombix {

// The preference store, with the game's way of keeping a yes or no: 1 is true and anything else is false.
struct MyUtils {
    static void SetInt(std::string_view key, int value) { preferences().setInt(key, value); }
    static int GetInt(std::string_view key) { return preferences().getInt(key); }
    static void SetString(std::string_view key, std::string value) { preferences().setString(key, std::move(value)); }
    static std::string GetString(std::string_view key) { return preferences().getString(key); }
    static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
    static bool GetBool(std::string_view key, int defaultVal = 0) { return preferences().getInt(key, defaultVal) == 1; }
};

} // namespace plombix
