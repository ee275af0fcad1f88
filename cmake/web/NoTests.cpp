// A test executable whose every source needs what node does not give a wasm program.
