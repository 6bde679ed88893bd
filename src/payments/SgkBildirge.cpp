#include "payments/SgkBildirge.h"

#include <QDir>
#include <QFileInfo>

#include "common/Dosyalar.h"
#include "common/Hata.h"
#include "common/KurumDosyalari.h"
#include "common/Okuyucular.h"

namespace Odeme {

namespace {

const QString kRutin = QStringLiteral("SgkXmlHazirla");

// The ISO-8859-9 byte of a character, or -1: Latin-1 but for the six places of the Turkish
// letters; no control characters.
int iso88599(QChar c) {
  switch (c.unicode()) {
    case 0x011E: return 0xD0;  // Ğ
    case 0x0130: return 0xDD;  // İ
    case 0x015E: return 0xDE;  // Ş
    case 0x011F: return 0xF0;  // ğ
    case 0x0131: return 0xFD;  // ı
    case 0x015F: return 0xFE;  // ş
    default: break;
  }
  const ushort u = c.unicode();
  if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u > 0xFF) return -1;
  if (u == 0xD0 || u == 0xDD || u == 0xDE || u == 0xF0 || u == 0xFD || u == 0xFE) return -1;
  return u;
}

QString kacis(const QString& deger) {
  QString s;
  s.reserve(deger.size());
  for (QChar c : deger) {
    if (c == u'&') s += QStringLiteral("&amp;");
    else if (c == u'<') s += QStringLiteral("&lt;");
    else if (c == u'"') s += QStringLiteral("&quot;");
    else s += c;
  }
  return s;
}

class Yazici {
 public:
  void satir(int sekme, const QString& metin, const QString& kimin) {
    QByteArray b(sekme, '\t');
    for (QChar c : metin) {
      const int k = iso88599(c);
      if (k < 0)
        throw IsHatasi(QStringLiteral("%1: \"%2\" karakteri bildirge dosyasına yazılamaz (ISO-8859-9 dışında).")
                           .arg(kimin, QString(c)),
                       kRutin);
      b.append(char(k));
    }
    b.append("\r\n");
    veri_.append(b);
  }
  const QByteArray& veri() const { return veri_; }

 private:
  QByteArray veri_;
};

QString nitelik(const char* ad, const QString& deger) {
  return QString::fromLatin1(ad) + QStringLiteral("=\"") + kacis(deger) + u'"';
}

}  // namespace

QList<SgkSigortali> SgkSigortalilari(const mvx::grid::Sheet& g, const SgkSutunlari& s) {
  QList<SgkSigortali> l;
  for (int r = 1; r <= g.maxRows(); ++r) {
    const Para pek = MGenel::NullToCurrency(g.text(r, s.pek));
    if (!(pek > Para())) continue;
    l << SgkSigortali{g.text(r, 1).trimmed().toInt(), g.text(r, s.tcKimlikNo).trimmed(), g.text(r, s.ad).trimmed(),
                      g.text(r, s.soyad).trimmed(), g.text(r, s.ilkSoyad).trimmed(), pek};
  }
  return l;
}

SgkIsyeri SgkIsyeriOku(const Donem& donem) {
  SgkIsyeri i;
  i.sicilNo = MGenel::NullToTrimmedString(
      donem.BordroDb.lookup(QStringLiteral("SELECT Sb_SSK_Isyeri_Sicil_No FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {donem.Ay}));
  const QString ad = KurumDosyalari::Ad(KurumDosyalari::kSgkLst, donem.KurumNo);
  i.ayarDosyasi = QDir(donem.ProgramYolu).filePath(QStringLiteral("SGKLST%1.INI").arg(donem.KurumNo));
  for (const QString& f : QDir(donem.ProgramYolu).entryList(QDir::Files))
    if (f.compare(ad, Qt::CaseInsensitive) == 0) i.ayarDosyasi = QDir(donem.ProgramYolu).filePath(f);
  const auto oku = [&](const char* anahtar) {
    return INFRA::ReadIni(i.ayarDosyasi, QStringLiteral("*"), QString::fromLatin1(anahtar));
  };
  i.unvan = oku("7");
  i.adres1 = oku("8");
  i.adres2 = oku("9");
  i.vergiNo = oku("17");
  if (i.unvan.trimmed().isEmpty()) i.bosBilgiler << QStringLiteral("İşyeri Unvanı");
  if ((i.adres1 + i.adres2).trimmed().isEmpty()) i.bosBilgiler << QStringLiteral("İşyeri Adresi");
  if (i.vergiNo.trimmed().isEmpty()) i.bosBilgiler << QStringLiteral("İşyeri Vergi No");
  return i;
}

QByteArray SgkXmlIcerigi(const Donem& donem, const SgkIsyeri& is, const SgkBildirgeBilgisi& b,
                         const QList<SgkSigortali>& sigortalilar) {
  if (donem.Ay >= 13)
    throw IsHatasi(QStringLiteral("Fark dönemlerinde SGK bildirge dosyası hazırlanamaz."), kRutin);
  if (is.sicilNo.size() != 23)
    throw IsHatasi(QStringLiteral("Bu ayın işyeri sicil numarası 23 karakter olmalıdır; kayıtlı olan %1 karakter.")
                       .arg(is.sicilNo.size()),
                   kRutin);
  const QString isyeri = QStringLiteral("İşyeri bilgileri");
  Yazici y;
  y.satir(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"iSO-8859-9\"?>"), isyeri);
  y.satir(0, QStringLiteral("<AYLIKBILDIRGELER>"), isyeri);
  const QString adres = (is.adres1 + u' ' + is.adres2).trimmed().left(50).trimmed();
  y.satir(1,
          QStringLiteral("<ISYERI ") +
              QStringList{nitelik("ISYERISICIL", is.sicilNo.left(21)), nitelik("KONTROLNO", is.sicilNo.right(2)),
                          nitelik("ISYERIARACINO", QStringLiteral("000")),
                          nitelik("ISYERIUNVAN", is.unvan.left(50).trimmed()), nitelik("ISYERIADRES", adres),
                          nitelik("ISYERIVERGINO", is.vergiNo)}
                  .join(u' ') +
              QStringLiteral("/>"),
          isyeri);
  y.satir(1,
          QStringLiteral("<BORDRO ") +
              QStringList{nitelik("DONEMAY", QStringLiteral("%1").arg(donem.Ay, 2, 10, QLatin1Char('0'))),
                          nitelik("DONEMYIL", donem.CalismaYili.trimmed()), nitelik("BELGEMAHIYET", QStringLiteral("E"))}
                  .join(u' ') +
              QStringLiteral(" />"),
          isyeri);
  y.satir(1,
          QStringLiteral("<BILDIRGELER ") + nitelik("BELGETURU", b.belgeTuru.trimmed().right(2)) + u' ' +
              nitelik("KANUN", b.kanunNo.trimmed().right(5)) + u'>',
          isyeri);
  y.satir(2, QStringLiteral("<SIGORTALILAR>"), isyeri);
  int sira = 0;
  for (const SgkSigortali& s : sigortalilar) {
    QStringList n{nitelik("SIRA", QString::number(++sira)), nitelik("TCKNO", s.tcKimlikNo.trimmed().left(11)),
                  nitelik("AD", s.ad.trimmed().left(18)), nitelik("SOYAD", s.soyad.trimmed().left(18))};
    if (!s.ilkSoyad.trimmed().isEmpty()) n << nitelik("ILKSOYAD", s.ilkSoyad.trimmed().left(18));
    n << nitelik("PEK", s.pek.toCText(2)) << nitelik("GUN", QStringLiteral("0"));
    y.satir(3, QStringLiteral("<SIGORTALI ") + n.join(u' ') + QStringLiteral(" />"),
            QStringLiteral("%1 %2 %3").arg(s.perNo).arg(s.ad, s.soyad));
  }
  y.satir(2, QStringLiteral("</SIGORTALILAR>"), isyeri);
  y.satir(1, QStringLiteral("</BILDIRGELER>"), isyeri);
  y.satir(0, QStringLiteral("</AYLIKBILDIRGELER>"), isyeri);
  return y.veri();
}

QString SgkXmlYolu(const QString& dizin, const QString& ad) {
  return QDir(dizin.trimmed()).filePath(ad.trimmed() + QStringLiteral(".XML"));
}

}  // namespace Odeme
