#pragma once
// The promotion state of one person (frmTerfi::PersonelTerfiYukle): the present career values
// (old) from the person's personnel row of the working month, the planned values (new) from the
// promotion plan, the personal flags that steer the difference calculation, and the values of the
// last applied promotion that the writer leaves in the personnel row.
//
// The state is rebuilt for every person: a person without a personnel row of the month has no
// state (std::nullopt), so nothing of another person is ever carried over.
//
// A promotion line holds what the plan panel's boxes of that line hold (SatirDegerleri): the main
// line (0) and detail line 1 show the main promotion with the old values where the plan gives
// none; lines 2..8 show their own set, empty where it gives none.

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <utility>

#include "common/NumaraKusagi.h"
#include "engine/KidemTerfisi.h"
#include "promotions/TerfiAyi.h"
#include "promotions/TerfiPlani.h"

namespace Terfi {

// Grade data of one side (old or new).
struct Degerler {
  QString Unvan;
  double KidemYili = 0;
  double Makam = 0;  // office-allowance points
  int Derece = 0, Kademe = 0, EmekliDerece = 0, EmekliKademe = 0;
  double Gosterge = 0, EkGosterge = 0, EmekliGosterge = 0, EmekliEkGosterge = 0;
  bool operator==(const Degerler&) const = default;
};

struct KisiBayraklari {
  bool Sozlesmeli = false;   // PER_UCRETLI = 4
  bool Acikta = false;       // process code "06"
  bool Lojman = false;       // Per_Lojman_Tazminati_Var
  bool Vekil = false;        // Per_Vekilmi
  bool TorbaKadro = false;   // Per_TorbaKadro
  bool Sonrasi2008 = false;  // Per_15102008Sonrasi
  int PersonelTuru = 0;      // PER_UCRETLI
  QDate IlkGiris;            // the first entry into the civil service (Hesaplama::IlkGirisTarihi)
  double MaasOrani = 0;      // Per_Maas_Orani / 100
  std::optional<std::pair<double, double>> Kesir;  // Per_Maas_Orani_Esas "a/b"
};

using SonTerfi = Hesaplama::TerfiHesaplayici::SonTerfi;

struct TerfiDurumu {
  qint32 PerNo = 0;
  QString AdSoyad;
  Degerler Eski, Yeni;
  QString Tur;  // the kind of the line being computed
  double IlaveEkGosterge = 0;  // Per_Muktesep_IlaveEkGos
  KisiBayraklari Kisi;
  std::optional<TerfiPlani> Plan;
  // Plan switches (false without a plan).
  bool MaastaHesapla = false, FarkliTerfiVar = false, BitisVar = false;
  SonTerfi Son;
  // The person as loaded, with the numbering generation: the plan and the results are written
  // for him only while he still holds PerNo (Numaralama::KisiBirimi).
  Numaralama::Yukleme Yukleme;
};

// One promotion line as the plan panel shows it.
struct TerfiSatiri {
  QString Tur;  // kind letter, empty when the line has none
  QString TarFiili, TarEmekli, TarKidem;  // date texts (empty or a date)
  int YeniDerece = 0, YeniKademe = 0, YeniEmekliDerece = 0, YeniEmekliKademe = 0;
  double YeniKidemYili = 0;
  bool operator==(const TerfiSatiri&) const = default;
};

// The kind letter of a stored kind: "T", "H", "K" or "E" (trimmed, first letter); empty for
// anything else (the kind lists have no other entry).
QString TurHarfi(const QString& kod);

// Loads the person's state from the personnel row of month ay.Ay and the plan. std::nullopt when
// the person has no personnel row in the month. Database errors throw.
std::optional<TerfiDurumu> PersonelTerfiYukle(const TerfiAyi& ay, const mvx::db::Database& bordroDb, qint32 perNo,
                                              const QString& adSoyad);

// Line n (0..8) of the plan panel for the loaded state.
TerfiSatiri SatirDegerleri(const TerfiDurumu& d, int n);

// The four new indicators from the new grade data and title (the retirement additional indicator
// from the actual grade when the month says so and the person holds no pooled post; the old one
// kept when it is greater, the person has an extra retirement additional indicator and the new
// one is above 0).
void YeniGostergeleriHesapla(const TerfiAyi& ay, TerfiDurumu& d);

// frmTerfi::TerfiSatiriOku: takes the line into the new values (kind, seniority years when not 0
// and below 26, grades and steps above 0; the rest as the state holds them) and derives the new
// indicators. False (the state unchanged) when the line has no kind.
bool TerfiSatiriOku(const TerfiAyi& ay, TerfiDurumu& d, const TerfiSatiri& satir);

// frmTerfi::YeniDegerleriEskiyeAktar: after an applied line the new grade data become the old
// ones; title and office points are not carried.
void YeniDegerleriEskiyeAktar(TerfiDurumu& d);

// The text of a pair: "a/b", "a/", "b" or "" (a zero part left out); and a grade and step "3/2".
QString CiftMetni(double a, double b);
QString DereceKademeMetni(int derece, int kademe);

}  // namespace Terfi
