// Keeps the target alive until the first class arrives.
