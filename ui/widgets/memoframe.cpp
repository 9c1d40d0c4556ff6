// The see-through layer on which a memo draws its frame; decoration, no control.
#include "memoframe.h"

TMemoFrame::TMemoFrame(QWidget* memo) : QWidget(memo) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}
