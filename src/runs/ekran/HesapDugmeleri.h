#pragma once
// Building helpers of the run screens: a frame of buttons, a frame of labelled boxes.

#include <QGroupBox>
#include <QString>
#include <initializer_list>

class QLineEdit;
class QPushButton;

namespace HesapEkrani {

struct DugmeTanimi {
  QString ad;
  QString yazi;
  QPushButton** dugme;
};
// A frame (titled unless `baslik` is empty) holding the buttons one under the other.
QGroupBox* dugmeGrubu(QWidget* sahip, const QString& ad, const QString& baslik, std::initializer_list<DugmeTanimi> dugmeler,
                      bool yanYana = false);

struct KutuTanimi {
  QString ad;
  QString etiket;
  QLineEdit** kutu;
  int karakter = 4;  // the box is wide enough for this many digits
};
// A frame holding labelled boxes, one label and box per line, the boxes right-aligned.
QGroupBox* kutuGrubu(QWidget* sahip, const QString& ad, const QString& baslik, std::initializer_list<KutuTanimi> kutular);

}  // namespace HesapEkrani
