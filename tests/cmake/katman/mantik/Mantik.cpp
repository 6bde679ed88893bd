int ornekMantik() { return 1; }
