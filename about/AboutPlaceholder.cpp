// The about window and its GIF frame loader live here.
