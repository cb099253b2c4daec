/*
 * Bakes one SVG drawing into a pack file, ending with 2 on wrong usage and 1 on an exception.
 */
#include "tools/bake/baker.hpp"

#include <iostream>

int main(int count, char** arguments) {
    if (count != 3) {
        std::cerr << "usage: bake DRAWING.svg OUT.pack\n";
        return 2;
    }
    try {
        bake::write_pack(bake::bake(arguments[1], bake::default_cache()), arguments[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
