/*
 * Only the constructor lives here; it just hands the parent to QObject.
 */
#include "shell/dlgres.h"

TDlgResources::TDlgResources(QObject* parent) : QObject(parent) {}
