#include "freelists/SerbestListeSorgusu.h"

#include "common/Okuyucular.h"
#include "platform/db/DbError.h"
#include "platform/db/Schema.h"
#include "platform/money/Para.h"
#include "platform/text/Regional.h"
#include "platform/text/Turkish.h"
#include "platform/xlsx/Workbook.h"

#include <QHash>
#include <algorithm>

namespace mvx::serbest {

namespace {

// A bound as a number: "12,5" and "12.5" both read as 12.5.
std::optional<double> sayiOku(const QString& metin) {
  const QString t = metin.trimmed();
  if (t.contains(u',')) return text::parseRegionalDouble(t);
  bool ok = false;
  const double d = t.toDouble(&ok);
  if (ok) return d;
  return std::nullopt;
}

QString sinirHatasi(const TanimSatiri& s, bool alt, const QString& deger) {
  return QStringLiteral("\"%1\" alanının %2 değeri sayı değil: \"%3\"")
      .arg(s.baslik.trimmed().isEmpty() ? s.ad : s.baslik.trimmed(),
           alt ? QStringLiteral("başlangıç") : QStringLiteral("bitiş"), deger.trimmed());
}

// The value of a cell as the listing shows it.
QString hucreMetni(const QVariant& v, int tipKodu) {
  if (common::bosMu(v)) return {};
  if (tipKodu == kMantiksal) return MGenel::NullToBoolean(v) ? QStringLiteral("Var") : QStringLiteral("Yok");
  switch (v.typeId()) {
    case QMetaType::QDate: return text::formatDate(v.toDate());
    case QMetaType::QDateTime: return text::formatDate(v.toDateTime().date());
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("Var") : QStringLiteral("Yok");
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::Float: return text::formatGeneral(v.toDouble());
    default: return v.toString().trimmed();
  }
}

struct Kaynak {
  QString tablo;
  QString sutun;
};

}  // namespace

double sutunGenisligi(int boyut) { return 0.4 * boyut + 4; }

bool serbestRaporYaz(const Listeleme& liste, const QString& dosya, QString* hata) {
  xlsx::Workbook kitap;
  kitap.sheet(0) = xlsx::Worksheet(QStringLiteral("Serbest_Rapor"));
  xlsx::Worksheet& sayfa = kitap.sheet(0);
  for (int c = 0; c < liste.sutunSayisi(); ++c) {
    sayfa.setText(1, c + 1, liste.basliklar.at(c));
    sayfa.setColumnWidth(c + 1, liste.genislikler.value(c, 10));
  }
  int r = 2;
  for (const QStringList& satir : liste.satirlar) {
    for (int c = 0; c < satir.size(); ++c)
      if (!satir.at(c).isEmpty()) sayfa.setText(r, c + 1, satir.at(c));
    ++r;
  }
  QString neden;
  if (kitap.save(dosya, &neden)) return true;
  if (hata) *hata = QStringLiteral("%1 dosyası yazılamadı. %2").arg(dosya, neden).trimmed();
  return false;
}

ListelemeSonucu listele(const db::Database& bordro, int ay, const QList<TanimSatiri>& tanim, int isaretli) {
  ListelemeSonucu sonuc;
  Listeleme& liste = sonuc.liste;

  // The live catalogue: a stored source must name a column of one of the two tables.
  QHash<QString, Kaynak> canli;
  for (const QString& tablo : {QStringLiteral("Personel_Genel"), QStringLiteral("Personel_Aylik_Hesap")})
    if (const auto t = db::readTable(bordro, tablo))
      for (const db::ColumnInfo& c : t->columns)
        canli.insert(text::upperTr(tablo + u'.' + c.name), Kaynak{t->name, c.name});

  QStringList secilenler;
  QStringList kosullar;
  db::Params p;
  p.add(ay);
  struct Sutun {
    int tipKodu;
    int secimSirasi;       // position in the select list, -1 for a special deduction
    QString kesintiTuru;   // the deduction kind
  };
  std::vector<Sutun> sutunlar;
  QString siralama;
  bool kesintiVar = false;

  for (int i = 0; i < tanim.size(); ++i) {
    const TanimSatiri& s = tanim[i];
    if (s.ozelKesinti()) {
      if (s.goster) {
        const QString tur = s.ad.mid(kOzelKesintiOnEki.size()).trimmed();
        sutunlar.push_back({kMetin, -1, tur});
        kesintiVar = true;
        liste.basliklar << s.baslik;
        liste.genislikler << sutunGenisligi(s.boyut);
        liste.tipKodlari << kMetin;
      }
      continue;
    }
    const auto k = canli.constFind(text::upperTr(s.kaynak.trimmed()));
    if (k == canli.cend()) {
      sonuc.dusenAlanlar << s.ad;
      continue;
    }
    const QString kaynak = db::quoteIdentifier(k->tablo) + u'.' + db::quoteIdentifier(k->sutun);
    const int secimSirasi = int(secilenler.size());
    secilenler << kaynak;
    if (i == isaretli) siralama = kaynak;
    if (s.goster) {
      sutunlar.push_back({s.tipKodu, secimSirasi, {}});
      liste.basliklar << s.baslik;
      liste.genislikler << sutunGenisligi(s.boyut);
      liste.tipKodlari << s.tipKodu;
    }

    const QString bas = s.bas.trimmed();
    const QString bit = s.bit.trimmed();
    const QString tb = tipBasligi(s.tipKodu);
    if (tb == QStringLiteral("Mantıksal")) {
      const auto a = bas.isEmpty() ? std::optional<double>(0) : sayiOku(bas);
      const auto b = bit.isEmpty() ? std::optional<double>(0) : sayiOku(bit);
      if (!a) sonuc.hata = sinirHatasi(s, true, bas);
      else if (!b) sonuc.hata = sinirHatasi(s, false, bit);
      else if (*a == *b) kosullar << (*a == 1 ? kaynak + QStringLiteral(" <> 0") : kaynak + QStringLiteral(" = 0"));
    } else if (tb == QStringLiteral("Metin")) {
      if (!bas.isEmpty()) { kosullar << kaynak + QStringLiteral(" >= ?"); p.add(bas); }
      if (!bit.isEmpty()) { kosullar << kaynak + QStringLiteral(" <= ?"); p.add(bit); }
    } else if (tb == QStringLiteral("Kesirli") || tb == QStringLiteral("Tamsayı") || tb == QStringLiteral("Para")) {
      const bool para = tb == QStringLiteral("Para");
      for (const bool alt : {true, false}) {
        const QString& m = alt ? bas : bit;
        if (m.isEmpty()) continue;
        const auto d = sayiOku(m);
        if (!d) {
          sonuc.hata = sinirHatasi(s, alt, m);
          continue;
        }
        if (para && *d <= 0) continue;  // an amount bound of 0 sets no limit
        kosullar << kaynak + (alt ? QStringLiteral(" >= ?") : QStringLiteral(" <= ?"));
        p.add(*d);
      }
    }
    // Dates and times filter nothing.
  }
  if (sonuc.hata || secilenler.isEmpty()) return sonuc;

  const int siraNoSirasi = int(secilenler.size());
  if (kesintiVar) secilenler << QStringLiteral("Personel_Genel.Per_Sira_No");

  QString sql = QStringLiteral("SELECT ") + secilenler.join(u',') +
                QStringLiteral(" FROM Personel_Genel LEFT JOIN Personel_Aylik_Hesap "
                               "ON Personel_Genel.Per_Ay = Personel_Aylik_Hesap.Per_Ay "
                               "AND Personel_Genel.Per_Sira_No = Personel_Aylik_Hesap.Per_Sira_No "
                               "WHERE Personel_Genel.Per_Ay = ?");
  for (const QString& k : kosullar) sql += QStringLiteral(" AND ") + k;
  if (!siralama.isEmpty()) sql += QStringLiteral(" ORDER BY ") + siralama;

  try {
    // The deductions of the month, once: the first row of each person and kind.
    std::vector<QHash<qint64, Para>> kesintiler(sutunlar.size());
    if (kesintiVar) {
      QHash<QString, std::vector<size_t>> turSutunlari;
      for (size_t i = 0; i < sutunlar.size(); ++i)
        if (sutunlar[i].secimSirasi < 0) turSutunlari[text::upperTr(sutunlar[i].kesintiTuru)].push_back(i);
      for (db::Cursor c = bordro.query(QStringLiteral("SELECT Per_Sira_No, Per_OzelKesinti_Turu, Per_OzelKesinti_Tutari "
                                                      "FROM Personel_OzelKesinti WHERE Per_Ay = ? ORDER BY rowid"),
                                       {ay});
           c.next();) {
        const auto it = turSutunlari.constFind(text::upperTr(::MGenel::NullToTrimmedString(c.value(1))));
        if (it == turSutunlari.cend()) continue;
        const qint64 kisi = c.value(0).toLongLong();
        for (const size_t i : *it)
          if (!kesintiler[i].contains(kisi)) kesintiler[i].insert(kisi, ::MGenel::NullToCurrency(c.value(2)));
      }
    }
    for (db::Cursor c = bordro.query(sql, p); c.next();) {
      QStringList satir;
      satir.reserve(qsizetype(sutunlar.size()));
      const qint64 kisi = kesintiVar ? c.number(siraNoSirasi).integer : 0;
      for (size_t i = 0; i < sutunlar.size(); ++i) {
        const Sutun& s = sutunlar[i];
        if (s.secimSirasi < 0) {
          satir << text::formatGeneral(kisi > 0 ? kesintiler[i].value(kisi) : Para());
        } else if (auto t = c.text(s.secimSirasi); t && s.tipKodu != kMantiksal) {
          satir << std::move(*t).trimmed();
        } else {
          satir << hucreMetni(c.value(s.secimSirasi), s.tipKodu);
        }
      }
      liste.satirlar.push_back(std::move(satir));
    }
  } catch (const db::DbError& e) {
    liste.satirlar.clear();
    sonuc.hata = e.userMessage();
  }
  return sonuc;
}

void Siralama::sec(int sutun, Yon yon) {
  for (qsizetype i = 0; i < anahtarlar_.size(); ++i)
    if (anahtarlar_[i].sutun == sutun) {
      if (yon == Yok) anahtarlar_.removeAt(i);
      else anahtarlar_[i].yon = yon;
      return;
    }
  if (yon != Yok) anahtarlar_.push_back({sutun, yon});
}

int Siralama::sira(int sutun) const {
  for (qsizetype i = 0; i < anahtarlar_.size(); ++i)
    if (anahtarlar_[i].sutun == sutun) return int(i + 1);
  return 0;
}

Siralama::Yon Siralama::yon(int sutun) const {
  for (const Anahtar& a : anahtarlar_)
    if (a.sutun == sutun) return a.yon;
  return Yok;
}

namespace {

int karsilastir(const QString& a, const QString& b, int tipKodu) {
  if (a.isEmpty() || b.isEmpty()) return a.isEmpty() == b.isEmpty() ? 0 : (a.isEmpty() ? -1 : 1);
  switch (tipKodu) {
    case kByte: case kTamsayi16: case kTamsayi32: case kPara: case kTek: case kCift: {
      const auto x = text::parseRegionalDouble(a);
      const auto y = text::parseRegionalDouble(b);
      if (x && y) return *x < *y ? -1 : (*x > *y ? 1 : 0);
      break;
    }
    case kTarih: {
      const QDate x = text::parseDate(a);
      const QDate y = text::parseDate(b);
      if (x.isValid() && y.isValid()) return x < y ? -1 : (x > y ? 1 : 0);
      break;
    }
    default: break;
  }
  return text::compareTr(a, b);
}

}  // namespace

void Siralama::uygula(Listeleme& liste) const {
  if (anahtarlar_.isEmpty()) return;
  std::stable_sort(liste.satirlar.begin(), liste.satirlar.end(), [&](const QStringList& x, const QStringList& y) {
    for (const Anahtar& a : anahtarlar_) {
      if (a.sutun < 0 || a.sutun >= x.size() || a.sutun >= y.size()) continue;
      const int r = karsilastir(x[a.sutun], y[a.sutun], liste.tipKodlari.value(a.sutun));
      if (r != 0) return a.yon == Azalan ? r > 0 : r < 0;
    }
    return false;
  });
}

}  // namespace mvx::serbest
