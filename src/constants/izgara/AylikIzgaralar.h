#pragma once
// The other per-month grids of the constants editor. Each reads its month through the data layer
// (constants/SabitTablolari.h, SabitBilgileri.h) and gives its rows back for the save structure
// Sabitler::AySabitleri; the form's save writes them (AySabitleriniKaydet, AylaraAktar).
//
//   auto* vergi = new SabitIzgara::GelirVergisiIzgarasi(istek.haklar, panel);
//   connect(vergi, &SabitIzgara::SabitIzgarasi::changed, this, &Form_Sabit::DegisiklikVar);
//   vergi->yukle(ay);                 // in the month read
//   vergi->kayitVerisi(degerler);     // in the save
//   vergi->degisiklikSifirla();       // after it
//
// Every grid: write right and regional-number checks of SabitIzgarasi; user edits emit changed().
//
//   grid (object name)            heading / rows                       save structure
//   SpGelirVergisi                "Başlangıç","Bitiş","Oran (%)"       vergiDilimleri (the bracket
//                                 10 rows                              rule is the data layer's)
//   SpLojmanTazminati             "Ek Göst. Başl. =,>", ... "Tutar"     lojmanTazminatlari (rows with
//                                 row n = Sb_Key n, 10 rows            a start)
//   vaEmekliTazminatOran          "Ek Gösterge Başl. =,>", ... 7 rows  emekliTazminatOranlari
//   Sp_Ozel_Kesintiler            "Kesinti Adı","Tutar", hidden 3rd    ozelKesintiler (rows with a
//                                 row = Sb_Ozel_Kes_No, 20 rows        name)
//   Sp_Diger_Kesintiler           "Kesinti Kodu","Kesinti Adı", 10     digerKesintiAdlari
//   vspSozlesmeliYil              "Başlangıç Yıl","Bitiş Yıl","Oran (%)" sozlesmeYilOranlari (only
//                                 10 rows, SABIT.MDB                   once loaded)
//   SPR_SENDIKA_YARDIM_AYLARI     tick "Ver", "Ocak".."Aralık"         kayit.Sb_SendikaYardimiAylari
//   Sp_Kefalet                    tick, "Tutar","Ektutar",...          kayit.Sb_Kefalet_Hesabi
// The last two fill their Sabit_Bilgiler column and add it to degerler.sutunlar.

#include <QString>
#include <vector>

#include "constants/SabitBilgileri.h"
#include "constants/SabitKaydet.h"
#include "constants/SabitTablolari.h"
#include "constants/izgara/SabitIzgarasi.h"

namespace SabitIzgara {

// Income-tax brackets. Cells are shown as "##,##0.00", empty for 0.
class GelirVergisiIzgarasi : public SabitIzgarasi {
  Q_OBJECT
 public:
  static constexpr int kSatirSayisi = 10;
  explicit GelirVergisiIzgarasi(const EkranHaklari& haklar, QWidget* parent = nullptr);
  void yukle(int ay);
  void goster(const std::vector<Sabitler::GelirVergisiDilimi>& dilimler);
  // Every grid row (the data layer keeps the ones DilimSaklanir accepts).
  std::vector<Sabitler::GelirVergisiDilimi> satirlar() const;
  void kayitVerisi(Sabitler::AySabitleri& degerler) const { degerler.vergiDilimleri = satirlar(); }
};

// Lodging allowance bands.
class LojmanTazminatIzgarasi : public SabitIzgarasi {
  Q_OBJECT
 public:
  static constexpr int kSatirSayisi = 10;
  explicit LojmanTazminatIzgarasi(const EkranHaklari& haklar, QWidget* parent = nullptr);
  void yukle(int ay);
  void goster(const std::vector<Sabitler::LojmanTazminati>& bantlar);
  // The rows whose start cell is not empty, Sb_Key = the row.
  std::vector<Sabitler::LojmanTazminati> satirlar() const;
  void kayitVerisi(Sabitler::AySabitleri& degerler) const { degerler.lojmanTazminatlari = satirlar(); }
};

// Pension compensation bands 1..7.
class EmekliTazminatIzgarasi : public SabitIzgarasi {
  Q_OBJECT
 public:
  explicit EmekliTazminatIzgarasi(const EkranHaklari& haklar, QWidget* parent = nullptr);
  void yukle(int ay);
  void goster(const std::vector<Sabitler::EmekliTazminatOrani>& bantlar);
  // The seven rows, Sb_Key = the row (the data layer does not store an all-zero band).
  std::vector<Sabitler::EmekliTazminatOrani> satirlar() const;
  void kayitVerisi(Sabitler::AySabitleri& degerler) const { degerler.emekliTazminatOranlari = satirlar(); }
};

// Special deductions: name, default amount and the hidden name as read.
class OzelKesintiIzgarasi : public SabitIzgarasi {
  Q_OBJECT
 public:
  static constexpr int kSatirSayisi = 20;
  explicit OzelKesintiIzgarasi(const EkranHaklari& haklar, QWidget* parent = nullptr);
  void yukle(int ay);
  void goster(const std::vector<Sabitler::OzelKesinti>& kesintiler);
  // The rows whose name is not blank, Sb_Ozel_Kes_No = the row.
  std::vector<Sabitler::OzelKesinti> satirlar() const;
  void kayitVerisi(Sabitler::AySabitleri& degerler) const { degerler.ozelKesintiler = satirlar(); }
};

// Names of the ten other deductions.
class DigerKesintiIzgarasi : public SabitIzgarasi {
  Q_OBJECT
 public:
  explicit DigerKesintiIzgarasi(const EkranHaklari& haklar, QWidget* parent = nullptr);
  void yukle(int ay);
  void goster(const std::vector<Sabitler::DigerKesintiAdi>& adlar);
  std::vector<Sabitler::DigerKesintiAdi> satirlar() const;  // all ten rows; the data layer filters
  void kayitVerisi(Sabitler::AySabitleri& degerler) const { degerler.digerKesintiAdlari = satirlar(); }
};

// Contract-year rates of the shared database (not per month).
class SozlesmeYilIzgarasi : public SabitIzgarasi {
  Q_OBJECT
 public:
  static constexpr int kSatirSayisi = 10;
  explicit SozlesmeYilIzgarasi(const EkranHaklari& haklar, QWidget* parent = nullptr);
  // Reads durum().SabitDb (the month plays no part); a missing table shows an empty grid.
  void yukle(int ay = 0);
  void goster(const std::vector<Sabitler::SozlesmeYilOrani>& oranlar);
  bool yuklendi() const { return yuklendi_; }
  std::vector<Sabitler::SozlesmeYilOrani> satirlar() const;  // every row; the data layer filters
  // Sets degerler.sozlesmeYilOranlari only when the grid was loaded, so that a save never
  // replaces the shared bands by a grid that never showed them.
  void kayitVerisi(Sabitler::AySabitleri& degerler) const;
  void temizle() override;

 private:
  bool yuklendi_ = false;
};

// Union-aid months: one tick "Ver" per calendar month.
class SendikaAylariIzgarasi : public SabitIzgarasi {
  Q_OBJECT
 public:
  explicit SendikaAylariIzgarasi(const EkranHaklari& haklar, QWidget* parent = nullptr);
  void yukle(int ay);  // from the month's Sabit_Bilgiler row ("111111111111" without one)
  void goster(const QVariant& sutun);  // a stored Sb_SendikaYardimiAylari
  QString deger() const;               // twelve "1"/"0"
  void kayitVerisi(Sabitler::AySabitleri& degerler) const;
  void temizle() override;             // every month unticked
};

// Items of the surety base: one tick per item "Tutar", "Ektutar", "Kıdem Aylık", "İş Güçlüğü".
class KefaletIzgarasi : public SabitIzgarasi {
  Q_OBJECT
 public:
  explicit KefaletIzgarasi(const EkranHaklari& haklar, QWidget* parent = nullptr);
  void yukle(int ay);  // from the month's Sabit_Bilgiler row ("EEEE" without one)
  void goster(const QVariant& sutun);  // a stored Sb_Kefalet_Hesabi
  QString deger() const;               // four "E"/"H"
  void kayitVerisi(Sabitler::AySabitleri& degerler) const;
  void temizle() override;             // every item unticked
};

}  // namespace SabitIzgara
