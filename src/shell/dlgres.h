#pragma once

#include "shell/pictures.h"

#include <QObject>
#include <QPixmap>

// The shared picture module of the dialogs and the right-hand toolbar buttons: the lists dlgs,
// opts and btns, addressed by position. Made once at start-up and kept for the whole run; an
// empty or unknown position gives a null picture.
class TDlgResources : public QObject {
  Q_OBJECT

 public:
  explicit TDlgResources(QObject* parent = nullptr);

  QPixmap Dlgs(int position) const { return Picture(PictureList::Dlgs, position); }
  QPixmap Opts(int position) const { return Picture(PictureList::Opts, position); }
  QPixmap Btns(int position) const { return Picture(PictureList::Btns, position); }
};
