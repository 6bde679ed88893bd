#pragma once
// The teachers' service record: the database Qoz.mdb of an institution (one for all its years, in
// the institution's folder, made from the template Qoz.mdx on first use), its teacher cards
// (Qoz_Ogretmen) and service lines (Qoz_Hizmet_Cetveli), the date texts it stores, the signatory
// file ONAY.TXT and the values of the service certificate.
//
// A teacher's rows are tied together by the key: the person's Per_Mebsis_No, or the person number
// as text when that is empty. Keys are stored trimmed and compared trimmed (letter case ignored).
// A save replaces the key's lines and writes the card in one unit of work; it refuses an empty key.
// Nothing is written by a lookup: a card is made only by a save.
//
// Dates are stored as eight-character texts yyyyMMdd (an empty date as an empty text) and shown as
// dd.MM.yyyy; a stored text that is no date reads back empty.

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "common/Donem.h"
#include "personnel/PersonelGenel.h"
#include "platform/db/Database.h"
#include "platform/money/Para.h"

namespace Personel::Hizmet {

// ---- the database -----------------------------------------------------------------------------------
inline const QString kQozBaglantisi = QStringLiteral("QozDb");
// <program folder>/<institution>/Qoz.mdb (an existing file found whatever the letter case of its name).
QString QozYolu(const Donem& donem);
// Opens the institution's service-record database, making it from Qoz.mdx when it is missing (the
// copy readable by the owner only). Throws IsHatasi with a Turkish message naming the file when the
// template is missing or the file cannot be made or opened; nothing is left half made.
mvx::db::Database QozAc(const Donem& donem, const QString& baglanti = kQozBaglantisi);

// ---- dates ------------------------------------------------------------------------------------------
// True for "ddMMyyyy" (8 characters) or "dd?MM?yyyy" (10) of a day that exists (leap years by the
// calendar), years from 1000.
bool Turkce_Tarih(const QString& metin);
// A shown date (dd.MM.yyyy) as stored: yyyyMMdd; an empty text for anything that is no date.
QString kayittarihi(const QString& gosterilen);
// A stored date as shown: dd.MM.yyyy; empty when it is no date.
QString normaltarih(const QString& saklanan);
// Digits typed into a date cell ("12052001") as shown; empty when they form no date.
QString tarih_girisi_kontrol(const QString& yazilan);

// ---- rows -------------------------------------------------------------------------------------------
struct OgretmenKarti {
  QString anahtar, ad, soyad;
  QString ogrenimIlk, ogrenimDegisikligi;
  // Dates as shown (dd.MM.yyyy or empty).
  QString ogrenimTarihi, sonAylikTarihi, kesintiIadeTarihi, oncedenAylikTarihi, hizmetIhyaTarihi;
  QString borcKanunNo, borcKanunSure;
  bool operator==(const OgretmenKarti&) const = default;
};

struct HizmetSatiri {
  QString il, ilce, gorevYeri, gorev, derece, kademe, gosterge, yevmiye, emDerece, emKademe;
  QString tutar;  // as shown
  QString baslama, bitis;  // dd.MM.yyyy or empty
  QString ayrilis, belgeCinsi;
  QString ayrilisTarihi;
  QString onaySayisi;
  QString dosyaNo, ad, soyad;  // of the teacher, the same on every line
  bool bosMu() const { return il.trimmed().isEmpty() && ilce.trimmed().isEmpty() && gorevYeri.trimmed().isEmpty(); }
  bool operator==(const HizmetSatiri&) const = default;
};

// The first card of the key (trimmed comparison); std::nullopt for an empty key or none.
std::optional<OgretmenKarti> KartAnahtarla(const mvx::db::Database& qoz, const QString& anahtar);
// The first card of the names (trimmed comparison, letter case ignored).
std::optional<OgretmenKarti> KartAdla(const mvx::db::Database& qoz, const QString& ad, const QString& soyad);
// The exact card of key, first name and surname (all trimmed).
std::optional<OgretmenKarti> KartTam(const mvx::db::Database& qoz, const QString& anahtar, const QString& ad,
                                     const QString& soyad);
// The lines of a key, by line number or (tarihSirasi) by start date.
QList<HizmetSatiri> SatirlarAnahtarla(const mvx::db::Database& qoz, const QString& anahtar, bool tarihSirasi = false);
QList<HizmetSatiri> SatirlarAdla(const mvx::db::Database& qoz, const QString& ad, const QString& soyad);

// The keys of the cards in index order (key, surname, first name), for stepping through them.
QStringList KartAnahtarlari(const mvx::db::Database& qoz);

inline const QString kBosAnahtar =
    QStringLiteral("Mebsis No boş olan bir öğretmenin hizmet cetveli kaydedilemez. Lütfen önce personeli seçiniz.");
// Saves a teacher: the key's lines become `satirlar` (non-empty ones, numbered by their position
// 1, 2, ... with gaps where a row is empty) and the card with the key and names of `kart` is
// written (made when missing). One unit of work. Throws IsHatasi (kBosAnahtar) for an empty key.
void QozKaydet(const mvx::db::Database& qoz, const OgretmenKarti& kart, const QList<HizmetSatiri>& satirlar);

// ---- persons ----------------------------------------------------------------------------------------
// The person of the active month whose key the text is: Per_Mebsis_No equal to it (trimmed), else,
// for a number, the person with that number and without a Mebsis number.
std::optional<PersonelGenel> AnahtarPersoneli(const Donem& donem, const QString& anahtar);
// The key of a person: the Mebsis number, or the person number when that is empty.
QString PersonelAnahtari(const PersonelGenel& k);
// The key of the person of the period's month with these names (trimmed, Turkish letter order's
// equal; the lowest number when several share them); empty when nobody has them.
QString AdlaPersonelAnahtari(const Donem& donem, const QString& ad, const QString& soyad);

// ---- duration ---------------------------------------------------------------------------------------
struct Sure {
  int yil = 0, ay = 0;
};
// Years and months from start to end (dd.MM.yyyy texts); std::nullopt when either is empty or the
// end lies before the start.
std::optional<Sure> SureHesapla(const QString& baslama, const QString& bitis);
inline const QString kHataliSure = QStringLiteral("Hatalı Tarih Girişi. Lütfen Düzeltiniz");

// ---- signatories --------------------------------------------------------------------------------------
struct Imzalar {
  QString amir, sef, dolduran;
  bool operator==(const Imzalar&) const = default;
};
// ONAY.TXT of the program folder: lines "X_AMİR:<name>", "X_ŞEF:<name>", "X_DOLDURAN:<name>" in any
// order (UTF-8; an older file in Windows-1254 is read as well). A missing file is made with one
// empty line.
Imzalar OnayDosyasiOku(const QString& programYolu);
void OnayDosyasiYaz(const QString& programYolu, const Imzalar& imzalar);

// ---- the certificate ----------------------------------------------------------------------------------
// The header values of the certificate (items 1..15, the signature blocks 27..29, the law number and
// the duration), columns 1..20.
using BelgeBasligi = std::array<QString, 20>;
// Gathers them for the teacher of exactly this key and these names, from the stored card and the
// person of the key; std::nullopt when there is no such card.
std::optional<BelgeBasligi> resmiform_A(const Donem& donem, const mvx::db::Database& qoz, const QString& anahtar,
                                        const QString& ad, const QString& soyad, const Imzalar& imzalar,
                                        const QDate& bugun);

}  // namespace Personel::Hizmet
