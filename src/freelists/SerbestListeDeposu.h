#pragma once
// The free-list database SbtListe.mdb in the program folder: the definition of every named list
// (one row per field) and one row of print settings per list. It belongs to no institution or
// year. Every statement binds its values; names compare as the database compares them (Turkish
// order, letter case ignored), so "maaş" and "MAAŞ" are one list.

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace mvx::serbest {

inline constexpr int kListeAdiUzunlugu = 50;
inline constexpr int kBaslikUzunlugu = 20;
inline constexpr int kSinirUzunlugu = 50;
inline constexpr int kKaynakUzunlugu = 50;
inline constexpr int kKenarUzunlugu = 5;
inline constexpr int kUstBaslikUzunlugu = 100;

QString serbestListeDosyasi(const QString& programKlasoru);

// Opens the file, creating it when missing, and makes the two tables when they are missing.
// A file that is no database throws DbError (NotADatabase) and stays as it was.
db::Database serbestListeDbAc(const QString& dosya, const QString& baglantiAdi = QStringLiteral("SbtListe"));

// One stored field of a list.
struct ListeAlani {
  QString alanAdi;      // "Soyad", "OzelKesinti.SENDİKA"
  QString ilkDeger;
  QString sonDeger;
  bool sayfaSutunu = false;  // the marked field: the listing's order
  QString sutunBaslik;
  int siraNo = 0;
  QString esasTabloAdi;  // "Personel_Genel.Per_Soyad", "OzelKesinti.SENDİKA"
  friend bool operator==(const ListeAlani&, const ListeAlani&) = default;
};

// The print settings of a list.
struct DokumOzellikleri {
  QString ustBaslik;
  bool ustBaslikHerSayfaya = false;
  QString altBaslik;
  bool altBaslikHerSayfaya = false;
  bool tarihHerSayfaya = false;
  QString solBosluk = QStringLiteral("10");
  QString sagBosluk = QStringLiteral("10");
  QString ustBosluk = QStringLiteral("20");
  QString altBosluk = QStringLiteral("20");
  bool cizelgeOrtalansin = false;
  bool siraNoVerilsin = true;
  bool listeBasliklariKullanilsin = true;
  bool listeBasliklariHerSayfaya = false;
  bool sayfaNoVar = true;
  bool ustSayfaNoVar = true;
  bool altSayfaNoVar = false;
  QString kagitTuru = QStringLiteral("DF");  // "A4", "GF", "DF"
  friend bool operator==(const DokumOzellikleri&, const DokumOzellikleri&) = default;
};

inline const QString kYetkiYokMesaji =
    QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");

// The store on an open free-list database. Saving and deleting need the write right; without it
// they change nothing and give kYetkiYokMesaji.
class SerbestListeDeposu {
 public:
  SerbestListeDeposu(db::Database db, bool yazmaHakki) : db_(std::move(db)), yazmaHakki_(yazmaHakki) {}

  const db::Database& db() const { return db_; }

  // Names of all lists, trimmed, in the database's order.
  QStringList listeAdlari() const;
  // The fields of a list in position order; empty for an unknown name.
  QList<ListeAlani> listeAlanlari(const QString& ad) const;
  // Replaces the list's rows with `alanlar` (positions 1..n in this order) in one unit. A value
  // too long for its column is refused whole (nothing changed) with a message naming it.
  std::optional<QString> listeKaydet(const QString& ad, const QList<ListeAlani>& alanlar) const;
  // Removes the list's field rows; its print settings stay for a later list of that name.
  std::optional<QString> listeSil(const QString& ad) const;

  std::optional<DokumOzellikleri> dokumOzellikleriOku(const QString& ad) const;
  // Nothing is stored for an empty name (a list not saved yet).
  std::optional<QString> dokumOzellikleriKaydet(const QString& ad, const DokumOzellikleri& o) const;

 private:
  db::Database db_;
  bool yazmaHakki_ = false;
};

// Why a new list's name cannot be taken (nullopt when it can): empty, too long, or already used by
// one of `mevcutlar` as the database compares names (ends' blanks and letter case ignored).
std::optional<QString> yeniListeAdiHatasi(const QString& ad, const QStringList& mevcutlar);

}  // namespace mvx::serbest
