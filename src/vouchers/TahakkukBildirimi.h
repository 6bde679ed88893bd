#pragma once
// The monthly personnel accrual notice ("PERSONEL TAHAKKUK BİLDİRİMİ") of a personnel group: the
// persons of the previous month's pass, this month's starters and leavers, the persons paid this
// month and last month's leavers, each row with its count, accrued and net total over the chosen
// pay runs; and the persons with sick leave this month. Three layouts print it.
//
// A pass runs over the persons of a month whose entry and process dates place them in the month's
// window (the calendar month, or the 15th of the month before to the 14th when the insurance month
// runs so). A difference period as the active month has no window: it is refused.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "common/Donem.h"
#include "common/ListeBilgileri.h"
#include "common/ListeMotoru.h"
#include "platform/money/Para.h"
#include "platform/report/Report.h"

namespace TahakkukBildirimi {

inline const QString kListeAdi = QStringLiteral("Form_Per_Tahakkuk_Bildirimi");

const QStringList& PersonelTurleri();
QString TurKosulu(int tur);
bool FazlaMesaiGosterilir(int tur);

struct Secenekler {
  int tur = 1;               // cmb_PersonelTuru: "SSKlı Personeller" at load
  bool maas = true;          // Chk_Maas
  bool kistel = false;       // Chk_Kıstel
  bool terfi = false;        // chk_Terfi
  bool ekDers = false;       // chk_EkDers
  bool fazlaMesai = false;   // Chk_FazlaMesai
  bool fark = false;         // chk_Fark
  QList<int> farkNolari;     // the periods chosen in Cmb_Fark
  int ekDersAyi = 0;         // the extra-lesson results' month: 0 the pass month, 99 or 98 the separate part
};

struct Satir {
  int sayi = 0;
  Para tahakkuk, net;
  bool operator==(const Satir&) const = default;
};

struct RaporluKisi {
  QString adSoyad;
  int gecenAylar = 0, buAy = 0;
  QString tcKimlikNo, saymanlikNo;
  bool operator==(const RaporluKisi&) const = default;
};

struct Sonuc {
  std::array<Satir, 5> satirlar;  // rows 1..5 at 0..4
  QList<RaporluKisi> raporlular;
  bool sskOnbes = false;          // the window ran from the 15th
};

// The refusal of a difference period.
QString FarkDonemiMesaji();

// The whole notice for the period's month. Throws IsHatasi for a difference period.
Sonuc TahakkukHesapla(const Donem& donem, const Secenekler& secenekler);

// The month part of the extra lessons (shown in January and July when the insurance month runs
// from the 15th and the period is calculated in two parts).
struct AyBolumu {
  bool goster = false;
  QString secenek0, secenek1;
  int ekDersAyi = 0;  // option 0 chosen at first
};
AyBolumu EkDersAyBolumu(const Donem& donem);

enum class Tasarim { Standart, YeniListe, Yonetmelik };

// What the layouts print.
struct Baski {
  Sonuc sonuc;
  QString kurumAdi;
  QString ay, yil;  // "Ait Olduğu Ay" and "Bütçe Yılı", empty for a difference period
  mvx::liste::OnayMetinleri onaylar;
};
// The month the notice belongs to: the active month, or with `oncekiDonem` the month before
// (12 of the year before for January); empty texts for a difference period.
std::pair<QString, QString> AitOlduguAy(const Donem& donem, bool oncekiDonem);

// Act_Per_Tahakkuk (rows 1-5, at least ten sick-leave lines), Act_Per_Tahakkuk2 ("Yeni Liste":
// rows 1-4, the sick-leave lines only) and Act_Per_TahakkukY (the regulation's form).
class Act_Per_Tahakkuk : public rpt::Report {
  Q_OBJECT
 public:
  Act_Per_Tahakkuk(Tasarim tasarim, Baski baski, QObject* parent = nullptr);
  void toolbarClick(rpt::Tool& tool) override;

 protected:
  void reportStart() override;
  void fetchData(bool& eof) override;
  void reportEnd() override;

 private:
  Tasarim tasarim_;
  Baski baski_;
  int sayac_ = 0;
};

// The notice without a window, as a list of the pattern (the bulk listings, the bulk-operations
// wizard): the group and options the form opens with (the callers change them), the standard
// layout with the list's own approvals. It lists no persons, so a caller's ticks do not change
// it; nothing is printed when the fourth row (the persons paid this month) accrued nothing above 0.
class TahakkukListesi : public mvx::liste::ListeMotoru {
 public:
  // `sadeMenu`: the plain menu is in use (the form then opens on extra lessons, not the normal month).
  TahakkukListesi(const Donem& donem, bool sadeMenu);

  Secenekler& secenekler() { return secenekler_; }
  bool oncekiDonem = false;  // "Ait Olduğu Döneme Bir Önceki Ayı Yaz"

  // The notice of the last run.
  const Sonuc& sonuc() const { return sonuc_; }
  const Donem& donem() const override { return donem_; }
  // It lists no persons: the notice sums the whole month of the institution.
  std::optional<int> kisiSutunu() const override { return std::nullopt; }

 protected:
  void personelleriOku() override {}
  void satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) override;
  bool raporGerekli() const override { return sonuc_.satirlar[3].tahakkuk > Para(); }
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  Donem donem_;
  Secenekler secenekler_;
  Sonuc sonuc_;
};

}  // namespace TahakkukBildirimi
