/*
 * Loads the result tables of the payroll database into memory for the lists and offers small
 * helpers for their dates, amounts and captions. The SonucTablosu constructor does the reading in
 * one query and then arranges the rows by person and month; the lookups after it touch no
 * database. The values lie in one flat array, a block for each row read, in the order of the
 * columns asked for. kisiYerleri_ gives a person's place, kisiBas_ the range of that place in
 * girisler_, and an entry there the start of its block.
 */
#include "lists/ListeKaynaklari.h"

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "engine/ClsGenelParametreler.h"
#include "personnel/PersonelKodlamalari.h"
#include "platform/db/Schema.h"
#include "platform/text/NumberFormat.h"

#include <QRegularExpression>
#include <algorithm>

namespace Listeler {

namespace {

// A person's number or a month: a whole number stored as one is taken as it is (what reading it
// as an amount and rounding gives back); anything else is read as an amount and rounded.
qint64 tamSayi(const mvx::db::Cursor& c, int sutun) {
  // The range of Para in whole units, about 922 trillion either way. An integer outside it takes
  // the same path as other values, so both ways of reading agree.
  static const qint64 enBuyuk = Para::fromTenThousandths(INT64_MAX).wholePart(),
                      enKucuk = Para::fromTenThousandths(INT64_MIN).wholePart();
  const mvx::db::Cursor::Number n = c.number(sutun);
  if (n.kind == mvx::db::Cursor::Number::Kind::Integer && n.integer <= enBuyuk && n.integer >= enKucuk) return n.integer;
  return MGenel::NullToCurrency(c, sutun).toLongBankers();
}

}  // namespace

// A missing table is no error: the object stays empty with tabloVar_ false, and the lookups find
// no one. A table without the person column, or without a month column when months are not merged,
// throws.
SonucTablosu::SonucTablosu(const mvx::db::Database& db, const QString& tablo, const QList<int>& aylar,
                           const QStringList& sutunlar, const Ayarlar& ayarlar)
    : tablo_(tablo), sutunlar_(sutunlar) {
  try {
    const std::optional<mvx::db::TableInfo> bilgi = mvx::db::readTable(db, tablo);
    if (!bilgi) return;
    tabloVar_ = true;
    // Only the columns the table has are read; the others stay 0.
    QStringList okunan;
    // Maps the columns read to the places asked for. If A, B and C are asked for and the table
    // lacks B, this holds 0 and 2, and the second value read goes to place 2.
    QList<int> yer;
    for (int i = 0; i < sutunlar.size(); ++i)
      if (const mvx::db::ColumnInfo* c = bilgi->column(sutunlar[i])) {
        okunan << mvx::db::quoteIdentifier(c->name);
        yer << i;
      }
    const mvx::db::ColumnInfo* kisiSutunu = bilgi->column(ayarlar.kisiSutunu);
    const mvx::db::ColumnInfo* aySutunu = bilgi->column(ayarlar.aySutunu);
    // A table of one row per person has no month: its rows are taken together.
    if (!kisiSutunu || (!aySutunu && !ayarlar.aylariBirlestir))
      throw IsHatasi(QStringLiteral("%1 tablosunda %2 ya da %3 sütunu yok.")
                         .arg(tablo, ayarlar.kisiSutunu, ayarlar.aySutunu));
    // A missing month column is replaced by a constant 0, so the amounts start at position 2 in
    // either case.
    QString sql = QStringLiteral("SELECT %1, %2").arg(mvx::db::quoteIdentifier(kisiSutunu->name),
                                                      aySutunu ? mvx::db::quoteIdentifier(aySutunu->name)
                                                               : QStringLiteral("0"));
    for (const QString& s : okunan) sql += QStringLiteral(", ") + s;
    sql += QStringLiteral(" FROM ") + mvx::db::quoteIdentifier(bilgi->name);
    mvx::db::Params p;
    QStringList kosullar;
    // An empty month list means no month filter, not an empty result.
    if (!aylar.isEmpty() && aySutunu) {
      QStringList yerTutucular;
      for (int ay : aylar) {
        yerTutucular << QStringLiteral("?");
        p.add(ay);
      }
      kosullar << mvx::db::quoteIdentifier(aySutunu->name) + QStringLiteral(" IN (") + yerTutucular.join(u',') + u')';
    }
    if (!ayarlar.ekKosul.isEmpty()) {
      // The brackets keep an OR inside the extra condition from weakening the month filter. Its
      // value is added after the months because the placeholders are filled in order.
      kosullar << u'(' + ayarlar.ekKosul + u')';
      p.add(ayarlar.ekDeger);
    }
    if (!kosullar.isEmpty()) sql += QStringLiteral(" WHERE ") + kosullar.join(QStringLiteral(" AND "));
    // Makes the first row of a month a fixed one, which matters where later rows of that month are
    // dropped.
    sql += QStringLiteral(" ORDER BY rowid");

    // The rows are taken in stored order, each person's in one place (the last person is looked
    // up once for all of its rows that come together), then grouped by person and month.
    const size_t n = size_t(sutunlar.size());
    // The columns asked for that the table lacks read as Null.
    quint64 eksikler = 0;
    // Bit i stands for column i, for the first 64 columns. With three columns asked for and the
    // middle one missing, the mask starts as 111 and ends as 010.
    for (size_t i = 0; i < n && i < 64; ++i) eksikler |= quint64(1) << i;
    for (int i : yer)
      if (i < 64) eksikler &= ~(quint64(1) << i);
    struct Okunan {
      quint32 kisi;  // the person's place
      int ay;
      quint64 bos;
    };
    std::vector<Okunan> okunanlar;
    qint32 sonKisi = 0;
    quint32 sonYer = 0;
    // Needed because sonKisi starts at 0: a first row with person number 0 would otherwise pass as
    // already looked up.
    bool sonVar = false;
    for (mvx::db::Cursor c = db.query(sql, p); c.next();) {
      const qint32 kisi = qint32(tamSayi(c, 0));
      // With merged months all rows get month 0, so they fall together below and have to be asked
      // for as month 0.
      const int ay = ayarlar.aylariBirlestir ? 0 : int(tamSayi(c, 1));
      if (!sonVar || kisi != sonKisi) {
        const auto bulunan = kisiYerleri_.constFind(kisi);
        // The next free place is the number of persons known before the insertion: 0 for the
        // first, 1 for the second.
        sonYer = bulunan != kisiYerleri_.constEnd() ? *bulunan : quint32(kisiYerleri_.size());
        if (bulunan == kisiYerleri_.constEnd()) kisiYerleri_.insert(kisi, sonYer);
        sonKisi = kisi;
        sonVar = true;
      }
      const size_t bas = degerler_.size();
      degerler_.resize(bas + n);
      quint64 bos = eksikler;
      for (int i = 0; i < yer.size(); ++i) {
        bool bosMu = false;
        degerler_[bas + size_t(yer[i])] = MGenel::NullToCurrency(c, 2 + i, bosMu);
        if (bosMu && yer[i] < 64) bos |= quint64(1) << yer[i];
      }
      okunanlar.push_back({sonYer, ay, bos});
    }

    // Every person's rows together, in stored order (a counting sort keeps it).
    const size_t kisiSayisi = size_t(kisiYerleri_.size());
    // Counts are kept one place further on, so that the running sums become starts. Rows of places
    // 0, 1, 0, 1, 1 give 0, 2, 3 and then 0, 2, 5: person 0 has entries 0 and 1, person 1 entries
    // 2 to 4.
    kisiBas_.assign(kisiSayisi + 1, 0);
    for (const Okunan& o : okunanlar) ++kisiBas_[o.kisi + 1];
    for (size_t i = 0; i < kisiSayisi; ++i) kisiBas_[i + 1] += kisiBas_[i];
    girisler_.resize(okunanlar.size());
    {
      // The next free slot of each person; a copy, since kisiBas_ is still needed as the starts.
      std::vector<quint32> dolan(kisiBas_.begin(), kisiBas_.end() - 1);
      for (size_t r = 0; r < okunanlar.size(); ++r)
        girisler_[dolan[okunanlar[r].kisi]++] = {okunanlar[r].ay, quint32(r * n), okunanlar[r].bos};
    }
    // Months ascending; a month's rows after its first are dropped or added to it.
    auto ayaGore = [](const Kisi::Giris& a, const Kisi::Giris& b) { return a.ay < b.ay; };
    // The entries are packed within the same array. This write position never passes the read
    // position, so no unread entry is overwritten.
    quint32 yaz = 0;
    for (size_t k = 0; k < kisiSayisi; ++k) {
      // Both old bounds are taken before kisiBas_[k] gets its new value; the next person's start
      // is still the old one when its turn comes.
      const quint32 ilk = kisiBas_[k], son = kisiBas_[k + 1];
      // The sort has to be stable: among rows of one month the one stored first must stay first,
      // as it is the one kept.
      if (!std::is_sorted(girisler_.begin() + ilk, girisler_.begin() + son, ayaGore))
        std::stable_sort(girisler_.begin() + ilk, girisler_.begin() + son, ayaGore);
      kisiBas_[k] = yaz;
      for (quint32 r = ilk; r < son; ++r) {
        // The first test keeps the comparison within this person, as the entry before may be the
        // last of the previous one. Months 3, 3, 13 leave two entries, and under Topla the first
        // holds the sum of both rows of month 3.
        if (yaz > kisiBas_[k] && girisler_[yaz - 1].ay == girisler_[r].ay) {
          if (ayarlar.birlestir == Birlestir::Topla)
            for (int i = 0; i < yer.size(); ++i)
              degerler_[girisler_[yaz - 1].bas + quint32(yer[i])] += degerler_[girisler_[r].bas + quint32(yer[i])];
          continue;
        }
        girisler_[yaz++] = girisler_[r];
      }
    }
    // The closing bound, which kisi() needs to work out the number of entries of the last person.
    kisiBas_[kisiSayisi] = yaz;
    girisler_.resize(yaz);
  } catch (const IsHatasi&) {
    // Passed on unchanged, so its own message is not wrapped into the reading error below.
    throw;
  } catch (const std::exception& e) {
    throw IsHatasi(OkumaHatasi(tablo, e));
  }
}

// The result only points into this table's arrays and must not be used after the table is gone. An
// unknown number gives an empty one.
SonucTablosu::Kisi SonucTablosu::kisi(qint32 no) const {
  Kisi k;
  const auto it = kisiYerleri_.constFind(no);
  if (it == kisiYerleri_.constEnd()) return k;
  k.girisler_ = girisler_.data() + kisiBas_[*it];
  k.adet_ = qsizetype(kisiBas_[*it + 1] - kisiBas_[*it]);
  k.degerler_ = degerler_.data();
  return k;
}

const Para* SonucTablosu::satir(qint32 kisi, int ay) const { return this->kisi(kisi).satir(ay); }

// A missing row and a column out of range both give 0, so the -1 of sutunNo() can be passed
// straight in.
Para SonucTablosu::deger(qint32 kisi, int ay, int sutun) const {
  const Para* s = satir(kisi, ay);
  return s && sutun >= 0 && sutun < sutunlar_.size() ? s[sutun] : Para();
}

int SonucTablosu::sutunNo(const QString& ad) const {
  for (int i = 0; i < sutunlar_.size(); ++i)
    if (sutunlar_[i].compare(ad, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// Ascending and without repeats, as the constructor sorted and merged them.
QList<int> SonucTablosu::aylar(qint32 kisi) const {
  const Kisi k = this->kisi(kisi);
  QList<int> l;
  l.reserve(k.size());
  for (qsizetype i = 0; i < k.size(); ++i) l << k.ay(i);
  return l;
}

// No value means the text is acceptable. Blanks and separators alone, such as an unfilled date
// mask, count as empty and pass.
std::optional<QString> TarihHatasi(const QString& metin, const QString& kutuAdi) {
  QString rakamlar = metin;
  rakamlar.remove(QRegularExpression(QStringLiteral("[\\s._/-]")));
  if (rakamlar.isEmpty()) return std::nullopt;
  static const QRegularExpression tam(QStringLiteral("^\\s*(\\d{1,2})[./-](\\d{1,2})[./-](\\d{4})\\s*$"));
  const QRegularExpressionMatch m = tam.match(metin);
  // The pattern checks only the form; 31.02.2026 fits it and is refused here because QDate knows
  // no such day.
  if (m.hasMatch() && QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt()).isValid())
    return std::nullopt;
  return QStringLiteral("%1 kutusundaki \"%2\" geçerli bir tarih değil. Tarihi gün.ay.yıl olarak tam yazınız "
                        "(örneğin 15.03.2026) ya da kutuyu boş bırakınız.")
      .arg(kutuAdi, metin.trimmed());
}

QString TarihMetni(const QVariant& deger) {
  const std::optional<QDate> t = mvx::common::degerTarih(deger);
  return t && t->isValid() ? t->toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString IseGirisTarihi(const QVariant& ilkGiris, const QVariant& kadroDurumu, const QVariant& islemTarihi) {
  const QString giris = TarihMetni(ilkGiris);
  if (!giris.isEmpty()) return giris;
  // The transaction date stands in for a missing first entry only when the status text starts with
  // 01; otherwise the result is empty.
  if (MGenel::NullToTrimmedString(kadroDurumu).left(2) == QLatin1String("01")) return TarihMetni(islemTarihi);
  return {};
}

QString IstenCikisTarihi(const QVariant& kadroDurumu, const QVariant& islemTarihi) {
  if (!Personel::AyrilmaKoduMu(Personel::IslemKodu(MGenel::NullToTrimmedString(kadroDurumu)))) return {};
  return TarihMetni(islemTarihi);
}

QString PersonelTuruKisaAdi(int tur) {
  static const char* const adlar[] = {"Memur",           "Ücretli Memur",   "Ücretli SGK",    "Ücretli Emekli",
                                      "Sözleş.Sağlık",   "Söz.Ücretli SGK", "Söz.Ücret.Emek.", "Sözleşmeli 4/C",
                                      "Sözleş. Diğer",   "Kısmi Geçici Ö.", "Sözleşmeli 4/B", "İşkur"};
  // The bound has to follow the length of the array; a number outside it gives an empty text.
  return tur >= 0 && tur < 12 ? QString::fromUtf8(adlar[tur]) : QString();
}

QString TutarMetni(const Para& tutar) { return MGenel::FormatAmount(QVariant::fromValue(tutar)); }

QString DuzTutar(const Para& tutar) {
  // Zero and negative amounts are left blank; others get two decimals and no thousands grouping.
  return tutar > Para() ? mvx::text::formatNumber(tutar, u"##0.00") : QString();
}

QString SonArtiyiAt(QString metin) {
  // Takes off a single plus and only at the very end, so the ones between pay kinds and the blank
  // before it stay.
  if (metin.endsWith(u'+')) metin.chop(1);
  return metin;
}

QString SaymanlikKurumNo(const Donem& donem) {
  return donem.GenelParametreler ? donem.GenelParametreler->txtSaymanlikKurumNo.trimmed() : QString();
}

QString OkumaHatasi(const QString& ne, const std::exception& hata) { return ne + QStringLiteral(": ") + HataMetni(hata); }

}  // namespace Listeler
