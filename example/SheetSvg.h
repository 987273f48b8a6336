#pragma once

#include <filesystem>

#include "scene/Drawings.h"

/// Writes each sheet, at its true size, as "<stem>-<number>.svg", and answers the files. Raises an error when
/// one cannot be written.
std::vector<std::filesystem::path> WriteSheets(const scene::Drawing& drawing, const std::string& stem);
