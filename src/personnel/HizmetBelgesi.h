#pragma once
// The service certificate "HİZMET BELGESİ" (AR_S_HIZMET2): fifteen numbered items about the teacher
// at the top of every page, the posts in a table of columns 16 to 26 (35 rows a page, blank rows
// up to a whole page), and the signature blocks 27 to 29 at the foot of every page.

#include <QList>

#include "personnel/HizmetCetveli.h"
#include "platform/report/Report.h"

namespace Personel {

class AR_S_HIZMET2 : public rpt::Report {
  Q_OBJECT
 public:
  static constexpr int kSayfaSatiri = 35;

  // `baslik`: the header values (Hizmet::resmiform_A); `satirlar`: the service grid's rows as shown.
  AR_S_HIZMET2(Hizmet::BelgeBasligi baslik, QList<Hizmet::HizmetSatiri> satirlar, QObject* parent = nullptr);

  // The table rows printed for a grid of `satir` rows: a whole number of pages, at least one.
  static int YazilacakSatir(int satir);

  void toolbarClick(rpt::Tool& tool) override;
  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;
  void viewerResized() override { requestMaximized(); }

 protected:
  void reportStart() override;
  void fetchData(bool& eof) override;
  void reportEnd() override;

 private:
  Hizmet::BelgeBasligi baslik_;
  QList<Hizmet::HizmetSatiri> satirlar_;
  int satir_ = 0;
  int toplam_ = 0;
};

}  // namespace Personel
