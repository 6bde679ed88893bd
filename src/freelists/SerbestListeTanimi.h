#pragma once
// A free list's definition while it is edited: the field catalogue (fields not yet chosen), the
// chosen fields in list order with their bounds and headings, the selection of each and the row
// width. The editor screen shows it; the listing and the store take it.

#include "freelists/SerbestListeDeposu.h"
#include "platform/db/Database.h"
#include "platform/db/Schema.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace mvx::serbest {

// Type codes of the catalogue, by the column's declared type.
enum TipKodu : int {
  kMantiksal = 1, kByte = 2, kTamsayi16 = 3, kTamsayi32 = 4, kPara = 5, kTek = 6, kCift = 7,
  kTarih = 8, kZaman = 9, kMetin = 10, kNot = 12,
};

struct TipBilgisi {
  int kod = 0;
  int boyut = 0;
};
// YESNO 1/1, BYTE 2/1, SHORT 3/2, LONG and COUNTER 4/4, CURRENCY 5/8, SINGLE 6/4, DOUBLE 7/8,
// DATETIME 8/8, TEXT(n) 10/n, MEMO 12/0.
TipBilgisi tipBilgisi(db::ColumnType tip, int metinBoyutu);
// "Tamsayı", "Kesirli", "Para", "Metin", "Tarih", "Zaman", "Mantıksal"; empty for other codes.
QString tipBasligi(int kod);

struct KatalogAlani {
  QString ad;      // "Soyad", "OzelKesinti.SENDİKA"
  int tipKodu = 0;
  int boyut = 0;
  QString kaynak;  // "Personel_Genel.Per_Soyad"
  friend bool operator==(const KatalogAlani&, const KatalogAlani&) = default;
};

inline const QString kOzelKesintiOnEki = QStringLiteral("OzelKesinti.");

// The catalogue of a payroll database for month `ay`: every column of Personel_Genel, then every
// column of Personel_Aylik_Hesap (the name without its first four characters), then every special
// deduction kind of the month.
QList<KatalogAlani> katalogOku(const db::Database& bordro, int ay);

struct TanimSatiri {
  QString ad;
  QString tipBasligi;
  QString bas;
  QString bit;
  QString baslik;
  int tipKodu = 0;
  int boyut = 0;
  bool goster = true;
  QString kaynak;
  bool ozelKesinti() const { return ad.startsWith(QStringLiteral("OzelKesinti")); }
  friend bool operator==(const TanimSatiri&, const TanimSatiri&) = default;
};

class SerbestListeTanimi {
 public:
  void katalogKoy(QList<KatalogAlani> katalog);
  void bosalt();

  const QList<KatalogAlani>& katalog() const { return katalog_; }
  const QList<TanimSatiri>& satirlar() const { return satirlar_; }
  QList<TanimSatiri>& satirlar() { return satirlar_; }
  int satirGenisligi() const { return satirGenisligi_; }

  int seciliKatalog() const { return seciliKatalog_; }
  int seciliSatir() const { return seciliSatir_; }
  // A click on a row selects it; a click on the selected row clears the selection.
  void katalogTikla(int i);
  void satirTikla(int i);
  void satirSec(int i) { seciliSatir_ = i; }

  // ">": the selected catalogue field at the end of the definition; false without a selection.
  bool ekle();
  // ">>": every catalogue field, in catalogue order.
  void tumunuEkle();
  // "<": the selected definition row back into the catalogue.
  bool cikar();
  // "<<": every definition row back into the catalogue.
  void tumunuCikar();
  // The selected row one place up or down; false at the end.
  bool yukari();
  bool asagi();

  // Opening a stored list: the catalogue must already be set. Fields the catalogue no longer
  // offers are left out; their names are returned.
  QStringList ac(const QList<ListeAlani>& alanlar);
  // The definition as stored: the selected row is the marked field.
  QList<ListeAlani> kayitlar() const;

 private:
  TanimSatiri satirYap(const KatalogAlani& k) const;
  void katalogaGeriKoy(const TanimSatiri& s);

  QList<KatalogAlani> katalog_;
  QList<TanimSatiri> satirlar_;
  int seciliKatalog_ = -1;
  int seciliSatir_ = -1;
  int satirGenisligi_ = 0;
};

}  // namespace mvx::serbest
