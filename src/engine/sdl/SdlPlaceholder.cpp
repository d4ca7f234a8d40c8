// The window back-end lives in this folder.
