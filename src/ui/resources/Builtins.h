#pragma once

namespace quarrow::inline ui {

/// Registers the outline fonts that are built into the program, also under the names by which texts ask for them.
void registerBuiltinFonts();

/// Makes the symbols, pictures and sounds that are built into the program creatable by name.
void registerBuiltinLibrary();

}
