#pragma once
// What the promotion calculation reads of the working month, loaded once for a run (and for the
// promotion screens when they open): the month's constants record, income-tax brackets,
// indicator table and title allowances, the definitions of allowances 2..10, the retirement
// compensation and lodging bands, the promotion coefficients of every year and month, and lazily,
// per title or month met, the contract points of a title and the judicial ceilings of a month.
//
// Everything is read by the working period's month (AktifAy): the allowance definitions, the
// title allowances and the bands of a past month are those of the working month, as the promotion
// difference is the difference the working month's tables give. Only the coefficients and the
// judicial ceilings are taken per paid month.

#include <QDate>
#include <QHash>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "common/Donem.h"
#include "constants/SabitBilgileri.h"
#include "engine/Rakamlar.h"
#include "constants/SabitTablolari.h"
#include "engine/AySabitleri.h"
#include "platform/money/Para.h"

namespace Terfi {

// One row of TerfiKatsayilari: the coefficients and pension rates of a year and month.
struct Katsayi {
  double MaasKatsayisi = 0;
  double IsGucluguKatsayisi = 0;
  Para EmekliDevletOrani;  // %
  Para EmekliKisiOrani;    // %
  bool operator==(const Katsayi&) const = default;
};

// The definition of an allowance (Sabit_Tazminat_Isimleri) of the working month.
struct TazminatTanimi {
  bool Var = false;
  QString Adi;        // Sb_Tazminat_Adi, trimmed
  QString Tip;        // Sb_Taz_Tip, trimmed: the formula letter
  bool EmKesYok = false;  // Sb_EmKes_Yok: no pension deduction on the allowance
};

// A band of additional indicators and its value (rate or amount).
struct EkGostergeBandi {
  double Baslangic = 0, Bitis = 0;
  double Oran = 0;  // Sb_Emekli_Taz_Oran (as a 32-bit rate)
  Para Tutar;       // Sb_Tutar
};

// The judicial ceilings of a month.
struct AdliyeTavanlari {
  Para Tavan, VergiTavani;
};

class TerfiAyi {
 public:
  // Loads the period's month. Database errors throw.
  static TerfiAyi yukle(const Donem& donem);

  int Ay = 0;      // the working month index (1..22)
  int Yil = 0;     // the working year
  QString GorevGrubu;
  QString ProgramYolu;
  int KurumNo = 0;
  bool SabitVar = false;
  // The run's note of the confirmed carried coefficients the month pays at (set by the run's check).
  QString OnayliKatsayiNotu;
  // The month's figures: as they stand for the screens that load the month; the promotion run
  // takes them from the gate of every payment (Terfi::HesabaHazirla), each judged as it is read.
  Hesaplama::Rakamlar Sabit;
  Hesaplama::VergiDilimleri Vergi;
  // The figures of the year's calendar months, as the run takes them from the gate (read once for
  // the month's run, each judged as read): the minimum wage's tax base of the months before a paid
  // month places that month's exemption. Empty for the screens that load the month.
  Hesaplama::YilinRakamlari YilinAylari;
  std::array<TazminatTanimi, 11> Tazminatlar{};  // [2..10]
  std::vector<EkGostergeBandi> EmekliTazminatOranlari;  // table order
  std::vector<EkGostergeBandi> LojmanTazminatlari;      // Sb_Key order
  QHash<int, Katsayi> Katsayilar;                       // by year x 100 + month

  // txtEmEkGost_Fiili_Der_Alinsin: the retirement additional indicator follows the actual grade.
  bool EmEkGostFiili() const { return Sabit.Sb_EmEkGos_FiilDer_Al(); }

  // MGenel::Gosterge_Bul and MGenel::EkGosterge_Bul of the working month.
  qint32 Gosterge(int derece, int kademe) const;
  qint32 EkGosterge(int derece, const QString& unvan) const;
  // The title allowance row of (title, allowance number, grade) (Tazminat_SQL_Olustur).
  std::optional<MGenel::UnvanTazminati> UnvanTazminati(const QString& unvan, int sira, int derece) const;
  // The coefficients of a year and month; std::nullopt when TerfiKatsayilari has no row.
  std::optional<Katsayi> KatsayiBul(int yil, int ay) const;
  // frmTerfi::EmekliTazminatOraniBul: the rate of the first band holding the additional
  // indicator; 0 when none does.
  float EmekliTazminatOraniBul(qint32 ekGosterge) const;
  // The lodging amount of the first band holding the additional indicator; std::nullopt when none.
  std::optional<Para> LojmanTutari(double ekGosterge) const;
  // SozlesmeliPersonelPuani of the title in the institution's duty group (0 when none).
  float SozlesmePuani(const QString& unvan) const;
  // Oran of the last contract band (Sira order) holding the seniority years; 0 when none.
  double SozlesmeYilOrani(double kidemYili) const;
  // The judicial ceilings of paid month (yil, ay): the current year's constants of month `ay`;
  // for a month of the year before, that year's payroll database's when it exists and holds the
  // month.
  AdliyeTavanlari Adliye(int yil, int ay) const;

 private:
  mvx::db::Database bordro_, sabit_;
  Sabitler::GostergeTablosu gostergeler_{};
  Hesaplama::UnvanTazminatlari unvanlar_;
  struct SozlesmeBandi {
    double bas = 0, bit = 0, oran = 0;
  };
  std::vector<SozlesmeBandi> sozlesmeBantlari_;
  mutable QHash<QString, float> sozlesmePuanlari_;
  mutable QHash<int, AdliyeTavanlari> adliye_;
  mutable std::optional<QHash<int, AdliyeTavanlari>> gecenYilAdliye_;
};

// TerfiKatsayilari in full (every year and month), by year x 100 + month.
QHash<int, Katsayi> KatsayilariOku(const mvx::db::Database& sabitDb);

}  // namespace Terfi
