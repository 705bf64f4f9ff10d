// The folder gets its first routine next.
