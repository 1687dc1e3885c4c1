#include "app/MyBitmapPS.h"

MyBitmapPS* offscreenPicture = nullptr;
