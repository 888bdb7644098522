// Keeps the app library non-empty until the shell lands.
