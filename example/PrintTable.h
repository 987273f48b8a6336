#pragma once

#include <ostream>

#include "scene/Drawings.h"

/// Prints what a table shows, in aligned columns. A row that is struck through is marked so.
void PrintTable(std::ostream& out, const scene::Table& table);
