#pragma once
// The printed monthly premium and service document "AYLIK PRİM VE HİZMET BELGESİ"
// (arAylikPrimVeHizmet9), laid out after SGK's paper form on A4 landscape: the workplace
// registration number in 23 boxes, the employer, the period, the document's nature, kind and law;
// on the first page the address and the totals of all pages by insurance branch (from the check's
// payroll side); one line per person (7 on the first page by default, 25 on each following one);
// per page the page's totals, the totals carried from the pages before and the totals including
// the page. Every value comes from the SGK screen, none from the database.

#include <QString>
#include <array>

#include "declarations/SgkHesapKontrolu.h"
#include "platform/grid/Sheet.h"
#include "platform/money/Para.h"
#include "platform/report/Report.h"

namespace Bildirge {

struct BelgeGirdisi {
  const mvx::grid::Sheet* izgara = nullptr;  // the person grid (SgkListesi.h)
  QString sicilNo;                           // the registration-number grid's 23 characters
  std::array<QString, 14> isveren;           // employer boxes 3..16
  int bildirgeTipi = 0;                      // "Belgenin Mahiyeti" 0 ASIL, 1 EK, 2 İPTAL
  int ay = 1, yil = 0;                       // "Ait Olduğu Ay" and the working year
  bool oncekiAy = false;                     // "Ait Olduğu Ayı Önceki Ay Göster"
  QString ilkSayfaKisi;                      // "İlk Sayfa Kişi Sayısı" as typed
  SonucIzgarasi bordroSonucu;                // SPR_BORDRO_SONUC of the last check
  QString belgeTuru, kanunNo;                // KURUM_SGK_BELGE_TURU, KURUM_SGK_KANUN_NO
};

class arAylikPrimVeHizmet9 : public rpt::Report {
  Q_OBJECT
 public:
  static constexpr int kVarsayilanIlkSayfa = 7;
  static constexpr int kSonrakiSayfa = 25;

  explicit arAylikPrimVeHizmet9(BelgeGirdisi girdi, QObject* parent = nullptr);

  // Persons on the first page: the typed number when it is above 0, else 7.
  static int IlkSayfaKisi(const QString& metin);
  // Pages for `kisi` persons: 1 up to the first page's count, then pages of 25.
  static int SayfaSayisi(int kisi, int ilkSayfa);

  void toolbarClick(rpt::Tool& tool) override;
  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;
  void viewerResized() override { requestMaximized(); }

 protected:
  void reportStart() override;
  void fetchData(bool& eof) override;
  void reportEnd() override;

 private:
  int sayfaOf(int satir) const;  // the page of grid row `satir` (1-based)
  void sayfaToplamlariniYaz(int sayfa);

  BelgeGirdisi g_;
  int ilkSayfa_ = kVarsayilanIlkSayfa;
  int kisi_ = 0;
  int sayfaSayisi_ = 1;
  int sonraki_ = 1;         // the next grid row
  int yazilanSayfa_ = 1;    // the page of the last line printed
  bool bosVerildi_ = false;
  struct Toplam {
    Para pek;
    qint64 gun = 0;
    int kisi = 0;
  };
  QList<Toplam> sayfalar_;  // per page, from 1
};

}  // namespace Bildirge
