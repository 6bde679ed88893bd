#pragma once
// The printed garnishment and alimony lists, reading the print grids their lists fill
// (IcraNafakaListeleri.h, IcraDosyalari.h):
//
//   ArIcraNafakaListesi         the institution's deduction list (41 lines a page group), with the
//                               running total in every group footer and the kinds' totals, the
//                               closing text and four approval blocks at the end; with "Tip2" the
//                               same list without the IBAN and tax-number columns
//                               (ArIcraNafakaListesi2);
//   ArKrmIcraNafakaListesi      the deduction list over institutions (42 a group), two blocks;
//   ArKrmIcraNafakaBilgiListesi the information list (28 a group, landscape), two blocks closing
//                               every group;
//   ArIcraNafakaListesiKisisel  a person's files as the garnishment entry shows them.
//
// Every one exports under "IcraNafakaListesi".

#include "deductions/ArTabloluListe.h"
#include "deductions/IcraNafakaListeleri.h"

inline const QString kIcraNafakaAktarmaAdi = QStringLiteral("IcraNafakaListesi");

class ArIcraNafakaListesi : public ArTabloluListe {
  Q_OBJECT
 public:
  ArIcraNafakaListesi(const Donem& donem, const mvx::grid::Sheet& bilgi, const mvx::liste::OnayMetinleri& onaylar,
                      const IcraListeleri::Secenekler& secenekler, const QString& donemMetni);

  Para icraToplami() const { return icraToplami_; }
  Para nafakaToplami() const { return nafakaToplami_; }

 protected:
  void baslat() override;
  bool doldur(int satir) override;
  void satirBasildi() override;

 private:
  bool icra_, nafaka_, tip2_;
  QString donemMetni_;
  Para satirTutari_, icraToplami_, nafakaToplami_;
  bool satirIcra_ = false;
};

class ArKrmIcraNafakaListesi : public ArTabloluListe {
  Q_OBJECT
 public:
  ArKrmIcraNafakaListesi(const Donem& donem, const mvx::grid::Sheet& bilgi, const mvx::liste::OnayMetinleri& onaylar,
                         bool icra, bool nafaka);

  Para icraToplami() const { return icraToplami_; }
  Para nafakaToplami() const { return nafakaToplami_; }

 protected:
  void baslat() override;
  bool doldur(int satir) override;
  void satirBasildi() override;

 private:
  bool icra_, nafaka_;
  Para satirTutari_, icraToplami_, nafakaToplami_;
  bool satirIcra_ = false;
};

class ArKrmIcraNafakaBilgiListesi : public ArTabloluListe {
  Q_OBJECT
 public:
  ArKrmIcraNafakaBilgiListesi(const Donem& donem, const mvx::grid::Sheet& bilgi,
                              const mvx::liste::OnayMetinleri& onaylar, bool icra, bool nafaka);

 protected:
  void baslat() override;
  bool doldur(int satir) override;

 private:
  bool icra_, nafaka_;
};

class ArIcraNafakaListesiKisisel : public ArTabloluListe {
  Q_OBJECT
 public:
  // `bilgi`: the entry's print grid (Icra::KisiselListeHazirla).
  ArIcraNafakaListesiKisisel(const Donem& donem, const mvx::grid::Sheet& bilgi, const mvx::liste::OnayMetinleri& onaylar,
                             const QString& adSoyad, const QString& tcKimlikNo);

 protected:
  void baslat() override;
  bool doldur(int satir) override;

 private:
  QString adSoyad_, tcKimlikNo_;
};
