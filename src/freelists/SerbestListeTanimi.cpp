/*
 * Holds a list's definition as two lists between which fields move: a field added leaves the
 * catalogue for the end of the rows, and one removed goes back to the end of the catalogue. Each
 * move adjusts the row width by the field's size. The selections are plain indexes, so the moves
 * reset them. The catalogue, read from the payroll tables, must be set before a stored list is
 * opened, because opening picks its fields out of it by name.
 */
#include "freelists/SerbestListeTanimi.h"

#include "common/Okuyucular.h"

namespace mvx::serbest {

// Text alone takes its size from the column. A memo has size 0 and so adds nothing to the row
// width; an unknown type gives code 0, for which tipBasligi returns an empty title.
TipBilgisi tipBilgisi(db::ColumnType tip, int metinBoyutu) {
  switch (tip) {
    case db::ColumnType::YesNo: return {kMantiksal, 1};
    case db::ColumnType::Byte: return {kByte, 1};
    case db::ColumnType::Short: return {kTamsayi16, 2};
    case db::ColumnType::Long:
    case db::ColumnType::Counter: return {kTamsayi32, 4};
    case db::ColumnType::Currency: return {kPara, 8};
    case db::ColumnType::Single: return {kTek, 4};
    case db::ColumnType::Double: return {kCift, 8};
    case db::ColumnType::DateTime: return {kTarih, 8};
    case db::ColumnType::Text: return {kMetin, metinBoyutu};
    case db::ColumnType::Memo: return {kNot, 0};
    case db::ColumnType::Other: break;
  }
  return {0, 0};
}

QString tipBasligi(int kod) {
  switch (kod) {
    case kByte: case kTamsayi16: case kTamsayi32: return QStringLiteral("Tamsayı");
    case kTek: case kCift: return QStringLiteral("Kesirli");
    case kPara: return QStringLiteral("Para");
    case kMetin: return QStringLiteral("Metin");
    case kTarih: return QStringLiteral("Tarih");
    case kZaman: return QStringLiteral("Zaman");
    case kMantiksal: return QStringLiteral("Mantıksal");
    default: return {};
  }
}

QList<KatalogAlani> katalogOku(const db::Database& bordro, int ay) {
  QList<KatalogAlani> k;
  for (const QString& tablo : {QStringLiteral("Personel_Genel"), QStringLiteral("Personel_Aylik_Hesap")}) {
    const auto t = db::readTable(bordro, tablo);
    // A table that cannot be read adds no fields; the other one is still listed.
    if (!t) continue;
    for (const db::ColumnInfo& c : t->columns) {
      const TipBilgisi b = tipBilgisi(c.type, c.size);
      // Per_Soyad of Personel_Genel becomes the name "Soyad" with the source
      // "Personel_Genel.Per_Soyad".
      k << KatalogAlani{c.name.mid(4), b.kod, b.boyut, tablo + u'.' + c.name};
    }
  }
  // The table is looked for first, so a database without it gives a catalogue without deductions.
  if (db::tableExists(bordro, QStringLiteral("Personel_OzelKesinti")))
    for (db::Cursor c = bordro.query(QStringLiteral("SELECT DISTINCT Per_OzelKesinti_Turu FROM Personel_OzelKesinti "
                                                    "WHERE Per_Ay = ?"),
                                     {ay});
         c.next();) {
      const QString tur = ::MGenel::NullToTrimmedString(c.value(0));
      // A deduction kind is a row value and no column, so its source is the prefixed name itself,
      // and it counts as text of 20 characters.
      k << KatalogAlani{kOzelKesintiOnEki + tur, kMetin, 20, kOzelKesintiOnEki + tur};
    }
  return k;
}

// Definition rows and their width stay as they are; bosalt clears those too.
void SerbestListeTanimi::katalogKoy(QList<KatalogAlani> katalog) {
  katalog_ = std::move(katalog);
  seciliKatalog_ = -1;
}

void SerbestListeTanimi::bosalt() {
  katalog_.clear();
  satirlar_.clear();
  seciliKatalog_ = seciliSatir_ = -1;
  satirGenisligi_ = 0;
}

void SerbestListeTanimi::katalogTikla(int i) {
  if (i < 0 || i >= katalog_.size()) return;
  seciliKatalog_ = seciliKatalog_ == i ? -1 : i;
}

void SerbestListeTanimi::satirTikla(int i) {
  if (i < 0 || i >= satirlar_.size()) return;
  seciliSatir_ = seciliSatir_ == i ? -1 : i;
}

// The heading starts as the name with blanks for underscores: "Sira_No" gives "Sira No". A yes/no
// field starts with the upper bound "1".
TanimSatiri SerbestListeTanimi::satirYap(const KatalogAlani& k) const {
  TanimSatiri s;
  s.ad = k.ad;
  s.kaynak = k.kaynak;
  s.baslik = QString(k.ad).replace(u'_', u' ');
  s.goster = true;
  s.tipKodu = k.tipKodu;
  s.tipBasligi = tipBasligi(k.tipKodu);
  s.boyut = k.boyut;
  if (k.tipKodu == kMantiksal) s.bit = QStringLiteral("1");
  return s;
}

// The bounds and heading are lost here, since a catalogue entry has no place for them. The caller
// takes the row out of satirlar_ itself.
void SerbestListeTanimi::katalogaGeriKoy(const TanimSatiri& s) {
  katalog_ << KatalogAlani{s.ad, s.tipKodu, s.boyut, s.kaynak};
  satirGenisligi_ -= s.boyut;
}

bool SerbestListeTanimi::ekle() {
  if (seciliKatalog_ < 0 || seciliKatalog_ >= katalog_.size()) return false;
  seciliSatir_ = -1;
  const KatalogAlani k = katalog_.takeAt(seciliKatalog_);
  seciliKatalog_ = -1;
  satirlar_ << satirYap(k);
  satirGenisligi_ += k.boyut;
  return true;
}

void SerbestListeTanimi::tumunuEkle() {
  for (const KatalogAlani& k : katalog_) {
    satirlar_ << satirYap(k);
    satirGenisligi_ += k.boyut;
  }
  katalog_.clear();
  seciliKatalog_ = -1;
}

bool SerbestListeTanimi::cikar() {
  if (seciliSatir_ < 0 || seciliSatir_ >= satirlar_.size()) return false;
  seciliKatalog_ = -1;
  katalogaGeriKoy(satirlar_.takeAt(seciliSatir_));
  seciliSatir_ = -1;
  return true;
}

void SerbestListeTanimi::tumunuCikar() {
  for (const TanimSatiri& s : satirlar_) katalogaGeriKoy(s);
  satirlar_.clear();
  seciliSatir_ = -1;
}

bool SerbestListeTanimi::yukari() {
  if (seciliSatir_ <= 0 || seciliSatir_ >= satirlar_.size()) return false;
  // The selection follows the moved row, so repeated calls carry the same field further.
  satirlar_.swapItemsAt(seciliSatir_, seciliSatir_ - 1);
  --seciliSatir_;
  return true;
}

bool SerbestListeTanimi::asagi() {
  if (seciliSatir_ < 0 || seciliSatir_ + 1 >= satirlar_.size()) return false;
  satirlar_.swapItemsAt(seciliSatir_, seciliSatir_ + 1);
  ++seciliSatir_;
  return true;
}

// The old rows are dropped without going back to the catalogue. A name stored twice is found once,
// because ekle takes it out of the catalogue; the second one is returned as left out.
QStringList SerbestListeTanimi::ac(const QList<ListeAlani>& alanlar) {
  satirlar_.clear();
  seciliSatir_ = -1;
  satirGenisligi_ = 0;
  QStringList dusenler;
  int isaretli = -1;
  for (const ListeAlani& a : alanlar) {
    qsizetype i = -1;
    for (qsizetype j = 0; j < katalog_.size(); ++j)
      if (katalog_[j].ad == a.alanAdi) {
        i = j;
        break;
      }
    if (i < 0) {
      dusenler << a.alanAdi;
      continue;
    }
    // ekle works on the catalogue selection, so the found index is set as if it had been clicked.
    seciliKatalog_ = int(i);
    ekle();
    TanimSatiri& s = satirlar_.last();
    // ekle clears the row selection on each call, so the marked row is remembered here and
    // selected after the loop.
    if (a.sayfaSutunu) isaretli = int(satirlar_.size() - 1);
    s.bas = a.ilkDeger;
    s.bit = a.sonDeger;
    s.baslik = a.sutunBaslik;
    s.kaynak = a.esasTabloAdi;
  }
  seciliSatir_ = isaretli;
  return dusenler;
}

QList<ListeAlani> SerbestListeTanimi::kayitlar() const {
  QList<ListeAlani> k;
  for (int i = 0; i < satirlar_.size(); ++i) {
    const TanimSatiri& s = satirlar_[i];
    k << ListeAlani{s.ad.trimmed(), s.bas.trimmed(), s.bit.trimmed(), i == seciliSatir_,
                    s.baslik.trimmed(), i + 1, s.kaynak.trimmed()};
  }
  return k;
}

}  // namespace mvx::serbest
