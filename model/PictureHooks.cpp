/*
 * Defines the shared hooks, initialized at compile time, before any constructor runs.
 */
#include "model/PictureHooks.h"

constinit PictureHooks pictureHooks;
