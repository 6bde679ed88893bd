#pragma once
// What a screen's progress frame showed while its run worked: every drawing of its bars, read
// from the real labels and pictures.

#include <QLabel>
#include <QList>
#include <QObject>
#include <QString>

#include "platform/ui/ProgressPicture.h"
#include "runs/ekran/HesapBilesenleri.h"

namespace mvx::test {

class IlerlemeGozlemi {
 public:
  struct Cubuk {
    QString etiket, resim;   // the label's text, the picture's text
    bool operator==(const Cubuk&) const = default;
  };
  // One drawing: the bars from top to bottom (institution, selection, person; those the frame has).
  using Cizim = QList<Cubuk>;

  explicit IlerlemeGozlemi(QWidget* form)
      : cerceve_(form->findChild<HesapEkrani::IlerlemeCercevesi*>(QStringLiteral("fraIslemEkranı"))) {
    if (!cerceve_) return;
    QObject::connect(cerceve_, &HesapEkrani::IlerlemeCercevesi::cizildi, cerceve_, [this] {
      Cizim c;
      for (const char* ad : {"Kurum", "Secim", "Personel"}) {
        auto* e = cerceve_->findChild<QLabel*>(QStringLiteral("lbl%1Ismi").arg(QLatin1String(ad)));
        auto* r = cerceve_->findChild<mvx::ui::ProgressPicture*>(QStringLiteral("Pic%1Status").arg(QLatin1String(ad)));
        if (e && r) c << Cubuk{e->text(), r->text()};
      }
      cizimler << c;
    });
  }
  bool var() const { return cerceve_ != nullptr; }

  QList<Cizim> cizimler;

 private:
  HesapEkrani::IlerlemeCercevesi* cerceve_;
};

}  // namespace mvx::test
