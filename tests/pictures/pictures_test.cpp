/*
 * Checks that an empty picture-list position yields a null picture.
 */
#include "shell/pictures.h"

#include <gtest/gtest.h>

TEST(PictureLists, EmptyPositionGivesNullPicture) {
  EXPECT_TRUE(Picture(PictureList::Dlgs, 0).isNull());
}
