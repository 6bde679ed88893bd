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

qint64 tamSayi(const mvx::db::Cursor& c, int sutun) { return MGenel::NullToCurrency(c, sutun).toLongBankers(); }

}  // namespace

SonucTablosu::SonucTablosu(const mvx::db::Database& db, const QString& tablo, const QList<int>& aylar,
                           const QStringList& sutunlar, const Ayarlar& ayarlar)
    : tablo_(tablo), sutunlar_(sutunlar) {
  try {
    const std::optional<mvx::db::TableInfo> bilgi = mvx::db::readTable(db, tablo);
    if (!bilgi) return;
    tabloVar_ = true;
    // Only the columns the table has are read; the others stay 0.
    QStringList okunan;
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
    QString sql = QStringLiteral("SELECT %1, %2").arg(mvx::db::quoteIdentifier(kisiSutunu->name),
                                                      aySutunu ? mvx::db::quoteIdentifier(aySutunu->name)
                                                               : QStringLiteral("0"));
    for (const QString& s : okunan) sql += QStringLiteral(", ") + s;
    sql += QStringLiteral(" FROM ") + mvx::db::quoteIdentifier(bilgi->name);
    mvx::db::Params p;
    QStringList kosullar;
    if (!aylar.isEmpty() && aySutunu) {
      QStringList yerTutucular;
      for (int ay : aylar) {
        yerTutucular << QStringLiteral("?");
        p.add(ay);
      }
      kosullar << mvx::db::quoteIdentifier(aySutunu->name) + QStringLiteral(" IN (") + yerTutucular.join(u',') + u')';
    }
    if (!ayarlar.ekKosul.isEmpty()) {
      kosullar << u'(' + ayarlar.ekKosul + u')';
      p.add(ayarlar.ekDeger);
    }
    if (!kosullar.isEmpty()) sql += QStringLiteral(" WHERE ") + kosullar.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY rowid");

    const qsizetype n = sutunlar.size();
    for (mvx::db::Cursor c = db.query(sql, p); c.next();) {
      const qint32 kisi = qint32(tamSayi(c, 0));
      const int ay = ayarlar.aylariBirlestir ? 0 : int(tamSayi(c, 1));
      const quint64 k = anahtar(kisi, ay);
      auto bulunan = yerler_.constFind(k);
      if (bulunan != yerler_.constEnd() && ayarlar.birlestir == Birlestir::Ilk) continue;
      quint32 bas;
      if (bulunan == yerler_.constEnd()) {
        bas = quint32(degerler_.size());
        degerler_.resize(degerler_.size() + size_t(n));
        yerler_.insert(k, bas);
        kisiAylari_[kisi] << ay;
      } else {
        bas = *bulunan;
      }
      for (int i = 0; i < yer.size(); ++i) degerler_[bas + quint32(yer[i])] += MGenel::NullToCurrency(c, 2 + i);
    }
    for (QList<int>& l : kisiAylari_) std::sort(l.begin(), l.end());
  } catch (const IsHatasi&) {
    throw;
  } catch (const std::exception& e) {
    throw IsHatasi(OkumaHatasi(tablo, e));
  }
}

const Para* SonucTablosu::satir(qint32 kisi, int ay) const {
  auto it = yerler_.constFind(anahtar(kisi, ay));
  return it == yerler_.constEnd() ? nullptr : &degerler_[*it];
}

Para SonucTablosu::deger(qint32 kisi, int ay, int sutun) const {
  const Para* s = satir(kisi, ay);
  return s && sutun >= 0 && sutun < sutunlar_.size() ? s[sutun] : Para();
}

int SonucTablosu::sutunNo(const QString& ad) const {
  for (int i = 0; i < sutunlar_.size(); ++i)
    if (sutunlar_[i].compare(ad, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QList<int> SonucTablosu::aylar(qint32 kisi) const { return kisiAylari_.value(kisi); }

std::optional<QString> TarihHatasi(const QString& metin, const QString& kutuAdi) {
  QString rakamlar = metin;
  rakamlar.remove(QRegularExpression(QStringLiteral("[\\s._/-]")));
  if (rakamlar.isEmpty()) return std::nullopt;
  static const QRegularExpression tam(QStringLiteral("^\\s*(\\d{1,2})[./-](\\d{1,2})[./-](\\d{4})\\s*$"));
  const QRegularExpressionMatch m = tam.match(metin);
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
  return tur >= 0 && tur < 12 ? QString::fromUtf8(adlar[tur]) : QString();
}

QString TutarMetni(const Para& tutar) { return MGenel::FormatAmount(QVariant::fromValue(tutar)); }

QString DuzTutar(const Para& tutar) {
  return tutar > Para() ? mvx::text::formatNumber(tutar, u"##0.00") : QString();
}

QString SonArtiyiAt(QString metin) {
  if (metin.endsWith(u'+')) metin.chop(1);
  return metin;
}

QString SaymanlikKurumNo(const Donem& donem) {
  return donem.GenelParametreler ? donem.GenelParametreler->txtSaymanlikKurumNo.trimmed() : QString();
}

QString OkumaHatasi(const QString& ne, const std::exception& hata) { return ne + QStringLiteral(": ") + HataMetni(hata); }

}  // namespace Listeler
