#pragma once
// "… YILINA AİT EMEKLİLİK KESENEKLERİ İCMAL BORDROSU": the yearly pension-contribution payroll, one
// design in three uses:
//   Genis    ArYillikEmeklilikBordrosu, the wide continuous form (custom paper 20241.9 x 15989.4
//            twips, code 256), six persons to a page group;
//   A4       ArYillikEmeklilikBordrosuA4, A4 landscape, five persons to a page group;
//   KurumA4  ArKrmYillikEmeklilikBordrosuA4, the A4 design with one row per institution (its name
//            the only information line, the header's institution boxes empty).
// A block is four rows (KESENEK GİRİŞ-ARTIŞ, KARŞILIKLAR, HİZMET BORCU, CEZA BORCU) by the twelve
// months and the year; the group footer and, from page 2, the page header's "NAKLİ YEKÜN" row show
// the running totals of every block printed so far (never reset), so the last footer holds the
// grand totals. The blocks are gathered before the layout is made; the layout prints them.

#include <vector>

#include "common/ListeRaporu.h"
#include "lists/YillikEmekliBordrosu.h"

namespace YillikEmekli {

enum class YillikDuzen { Genis, A4, KurumA4 };

struct YillikBaslik {
  QString yil, kurumAdi, kurumYeri, saymanlik, saymanlikKurumNo;
};

}  // namespace YillikEmekli

class ArYillikEmeklilikBordrosu : public mvx::liste::ListeRaporu {
  Q_OBJECT
 public:
  static inline const QString kAktarmaAdi = QStringLiteral("Yillik_Emekli_Kesenekleri_Bordrosu");

  // `bilgi`: the hidden grid (number, name, page group in column 3), one row per block of `bloklar`.
  ArYillikEmeklilikBordrosu(YillikEmekli::YillikDuzen duzen, const mvx::grid::Sheet& bilgi,
                            const std::vector<YillikEmekli::Blok>& bloklar, const YillikEmekli::YillikBaslik& baslik,
                            QObject* parent = nullptr);

  YillikEmekli::YillikDuzen duzen() const { return duzen_; }
  // The running totals after the blocks printed so far: month 1..12, and the year (13).
  Para ayToplami(int ay) const { return ayToplamlari_[size_t(ay - 1)]; }
  Para genelToplam() const { return genelToplam_; }

  void toolbarClick(rpt::Tool& tool) override;
  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;
  void viewerResized() override;

 protected:
  void listeBasladi() override;
  bool satirDoldur(int satir) override;
  void reportEnd() override;

 private:
  void toplamlariYaz(const QString& onEk, bool bos);

  YillikEmekli::YillikDuzen duzen_;
  const std::vector<YillikEmekli::Blok>& bloklar_;
  YillikEmekli::YillikBaslik baslik_;
  const YillikEmekli::Blok* blok_ = nullptr;
  std::array<Para, 12> ayToplamlari_{};
  Para genelToplam_;
  int siraNo_ = 0;
};
