/*
 * Turns a data-set XML file into typed records of plain text and holds the rules that later make
 * numbers, amounts, dates and hours of those texts. A typed reader passes its field table to
 * tipliOku, which asks VeriSetiOku for the bytes; VeriSetiOkuBayt settles the code page, and oku
 * walks the elements. Each finished record travels back up through nested callbacks to the
 * caller's sink, whose answer decides whether reading goes on. The field tables are constants
 * built on first use, and no other state outlives a call. Values are not checked while reading:
 * records carry trimmed texts, and the conversion functions at the end are called separately.
 */
#include "exchange/WebVeriSetleri.h"

#include "common/Okuyucular.h"
#include "extralessons/EkDersSaatKurali.h"
#include "platform/io/SharedFile.h"
#include "platform/text/CodePage.h"

#include <QDir>
#include <algorithm>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace WebBordro {

namespace {

using D = Donusum;

// A table row whose staging column has the element's name.
#define AYNI(ad, uye, tur) {ad, &K::uye, ad, tur}

}  // namespace

const QList<Alan<clsKurumlar>>& KurumAlanlari() {
  using K = clsKurumlar;
  // Built once, on the first call, and never changed after that, so the returned reference stays
  // valid for the whole run. The last three rows pair an element with a column of another name:
  // the text of KurumHesapNo belongs in BankaKurumHesapNo.
  static const QList<Alan<K>> t = {
      AYNI("KURUMID", KurumID, D::Sayi), AYNI("ILCEID", IlceID, D::Sayi), AYNI("KURUMTURID", KurumTurID, D::Sayi),
      AYNI("KurumAdi", KurumAdi, D::Metin), {"MEBKodu", &K::MebKodu, "MEBKodu", D::Metin},
      AYNI("Sifre", Sifre, D::Metin), AYNI("Adres", Adres, D::Metin), AYNI("PostaKodu", PostaKodu, D::Metin),
      AYNI("Telefon", Telefon, D::Metin), AYNI("Faks", Faks, D::Metin), {"ePosta", &K::EPosta, "ePosta", D::Metin},
      AYNI("MudurAdi", MudurAdi, D::Metin), AYNI("SaymanlikKurumNo", SaymanlikKurumNo, D::Metin),
      AYNI("SaymanlikKodu", SaymanlikKodu, D::Metin), AYNI("DaireKodu", DaireKodu, D::Metin),
      AYNI("BirimKodu", BirimKodu, D::Metin), AYNI("BirimAdi", BirimAdi, D::Metin),
      AYNI("KurumsalKod", KurumsalKod, D::Metin), AYNI("FonksiyonelKod", FonksiyonelKod, D::Metin),
      AYNI("VergiDairesi", VergiDairesi, D::Metin), AYNI("VergiSicilNo", VergiSicilNo, D::Metin),
      AYNI("SSKSicilNo", SSKSicilNo, D::Metin), AYNI("BankaAdi", BankaAdi, D::Metin),
      AYNI("BankaSubesi", BankaSubesi, D::Metin), AYNI("BankaSubeKodu", BankaSubeKodu, D::Metin),
      {"KurumHesapNo", &K::BankaKurumHesapNo, "BankaKurumHesapNo", D::Metin},
      {"KurumFirmaKodu", &K::BankaFirmaKodu, "BankaFirmaKodu", D::Metin},
      {"SaymanlikSubeKodu", &K::BankaSaymanlikSubeKodu, "BankaSaymanlikSubeKodu", D::Metin},
  };
  return t;
}

// PERSONELID has no staging column: its text reaches the record, but code that stores by this
// table must test the column for nullptr before using it.
const QList<Alan<clsPersonel>>& PersonelAlanlari() {
  using K = clsPersonel;
  static const QList<Alan<K>> t = {
      {"PERSONELID", &K::PersonelID, nullptr, D::Sayi}, AYNI("KURUMID", KurumID, D::Sayi),
      AYNI("UNVANID", UnvanID, D::Sayi), AYNI("PERSONELDURUMID", PersonelDurumID, D::Sayi),
      AYNI("PERSONELBRANSID", PersonelBransID, D::Sayi), AYNI("HIZMETSINIFID", HizmetSinifID, D::Sayi),
      AYNI("SENDIKAID", SendikaID, D::Sayi), AYNI("OGRENIMDURUMID", OgrenimDurumID, D::Sayi),
      AYNI("Adi", Adi, D::Metin), AYNI("Soyadi", Soyadi, D::Metin), AYNI("TCKimlikNo", TCKimlikNo, D::Metin),
      AYNI("KidemYili", KidemYili, D::Sayi), {"ePosta", &K::EPosta, "ePosta", D::Metin},
      AYNI("CepTelefonu", CepTelefonu, D::Metin), AYNI("EvTelefonu", EvTelefonu, D::Metin),
      AYNI("EvAdresi", EvAdresi, D::Metin), {"IlIlce", &K::ILILce, "IlIlce", D::Metin},
      AYNI("PostaKodu", PostaKodu, D::Metin), AYNI("SaglikKarneSeriNo", SaglikKarneSeriNo, D::Metin),
      AYNI("SaglikKarneNo", SaglikKarneNo, D::Metin),
      AYNI("SaglikKarnesiBitisTarihi", SaglikKarnesiBitisTarihi, D::Tarih), AYNI("EsDurumu", EsDurumu, D::Sayi),
      AYNI("MedeniHali", MedeniHali, D::Sayi), AYNI("SakatlikDerecesi", SakatlikDerecesi, D::Sayi),
      AYNI("CocukSayisi06", CocukSayisi06, D::Sayi), AYNI("CocukSayisi718", CocukSayisi718, D::Sayi),
      AYNI("MaasaEsasDerece", MaasaEsasDerece, D::Sayi), AYNI("MaasaEsasKademe", MaasaEsasKademe, D::Sayi),
      AYNI("EmekliEsasDerece", EmekliEsasDerece, D::Sayi), AYNI("EmekliEsasKademe", EmekliEsasKademe, D::Sayi),
      AYNI("VergiNo", VergiNo, D::Metin), AYNI("SaymanlikKisiNo", SaymanlikKisiNo, D::Metin),
      AYNI("SSKSicilNo", SSKSicilNo, D::Metin), AYNI("SicilNo", SicilNo, D::Metin),
      AYNI("EmekliSicilNo", EmekliSicilNo, D::Metin), AYNI("SendikaNo", SendikaNo, D::Metin),
      AYNI("BankaHesapNo", BankaHesapNo, D::Metin), AYNI("IlksanNo", IlksanNo, D::Metin),
      AYNI("AyrilmaKodu", AyrilmaKodu, D::Sayi), AYNI("AyrilmaTarihi", AyrilmaTarihi, D::Tarih),
      AYNI("MemuriyeteGirisTarihi", MemuriyeteGirisTarihi, D::Tarih),
      AYNI("KurumaGirisTarihi", KurumaGirisTarihi, D::Tarih),
      AYNI("OzellestirmeTutari", OzellestirmeTutari, D::Tutar),
      AYNI("BireyselEmeklillik", BireyselEmeklillik, D::Tutar), AYNI("OzelGiderMatrah", OzelGiderMatrah, D::Tutar),
      AYNI("OzelGiderHarcama", OzelGiderHarcama, D::Tutar), AYNI("OzelGiderAlinan", OzelGiderAlinan, D::Tutar),
      AYNI("VergiMatrahi", VergiMatrahi, D::Tutar), AYNI("ToplamRapor", ToplamRapor, D::Sayi),
      AYNI("IlksanIkraz", IlksanIkraz, D::Tutar), AYNI("LojmanKesintisi", LojmanKesintisi, D::Tutar),
      AYNI("LojmanAlani", LojmanAlani, D::Sayi), AYNI("OzelSigortaToplami", OzelSigortaToplami, D::Tutar),
      AYNI("OzelSigortaTaksiti", OzelSigortaTaksiti, D::Tutar),
      AYNI("OzelSigortaOdenen", OzelSigortaOdenen, D::Tutar), AYNI("OzelSigortaPolice", OzelSigortaPolice, D::Sayi),
      AYNI("AskerlikToplami", AskerlikToplami, D::Tutar), AYNI("AskerlikTaksiti", AskerlikTaksiti, D::Tutar),
      AYNI("AskerlikOdenen", AskerlikOdenen, D::Tutar), AYNI("IkinciGorevTutari", IkinciGorevTutari, D::Tutar),
      AYNI("TayinBedeliTuru", TayinBedeliTuru, D::Sayi), AYNI("Kefalet", Kefalet, D::Tutar),
      AYNI("OyakKesintiTuru", OyakKesintiTuru, D::Sayi),
      AYNI("MaasaEsasTerfiTarihi", MaasaEsasTerfiTarihi, D::Tarih),
      AYNI("EmekliEsasTerfiTarihi", EmekliEsasTerfiTarihi, D::Tarih),
      AYNI("KidemBaslamaTarihi", KidemBaslamaTarihi, D::Tarih), AYNI("EskiUnvan", EskiUnvan, D::Metin),
      AYNI("EskiBrans", EskiBrans, D::Metin), AYNI("EskiSendika", EskiSendika, D::Metin),
  };
  return t;
}

// PERSONELID is again read without a column. HSonu and PDisi keep their short names in both file
// and staging, and only the record members are spelled out.
const QList<Alan<clsToplam>>& ToplamAlanlari() {
  using K = clsToplam;
  static const QList<Alan<K>> t = {
      AYNI("KURUMID", KurumID, D::Sayi), {"MEBKodu", &K::MebKodu, "MEBKodu", D::Metin},
      AYNI("TCKimlikNo", TCKimlikNo, D::Metin), AYNI("VergiNo", VergiNo, D::Metin),
      {"PERSONELEKDERSID", &K::PersonelEkdersID, "PERSONELEKDERSID", D::Sayi},
      {"PERSONELID", &K::PersonelID, nullptr, D::Sayi}, AYNI("Yil", Yil, D::Sayi), AYNI("Ay", Ay, D::Sayi),
      AYNI("Gunduz", Gunduz, D::Sayi), AYNI("Gece", Gece, D::Sayi), {"HSonu", &K::HaftaSonu, "HSonu", D::Sayi},
      {"PDisi", &K::ProgramDisi, "PDisi", D::Sayi}, AYNI("Diger", Diger, D::Sayi),
  };
  return t;
}

// The element EkDers is stored in the column EkDersKodu, so a lookup by element name and one by
// column name are not interchangeable here.
const QList<Alan<clsPuantaj>>& PuantajAlanlari() {
  using K = clsPuantaj;
  static const QList<Alan<K>> t = {
      AYNI("KURUMID", KurumID, D::Sayi), {"MEBKodu", &K::MebKodu, "MEBKodu", D::Metin},
      AYNI("TCKimlikNo", TCKimlikNo, D::Metin), AYNI("VergiNo", VergiNo, D::Metin),
      {"PERSONELEKDERSID", &K::PersonelEkdersID, "PERSONELEKDERSID", D::Sayi},
      {"PERSONELID", &K::PersonelID, nullptr, D::Sayi}, AYNI("Yil", Yil, D::Sayi), AYNI("Ay", Ay, D::Sayi),
      {"EkDers", &K::EkdersKodu, "EkDersKodu", D::Sayi}, AYNI("Gun", Gun, D::Sayi), AYNI("Saat", Saat, D::Sayi),
  };
  return t;
}

#undef AYNI

// A file refused unread has no line to report, and its text already says what is wrong, so that
// text is returned alone and dosyaAdi is not used.
QString OkumaSonucu::mesaj(const QString& dosyaAdi) const {
  if (reddedildi) return hata;
  return QStringLiteral("An Error Occurred when the SAX was reading the document\n"
                        "Dosya: %1, satır %2\nErr Desc: %3")
      .arg(dosyaAdi)
      .arg(satir)
      .arg(hata);
}

namespace {

// The code page a file declares in its XML declaration, when it is one the Turkish services
// write and the XML reader does not know: Windows-1254 or ISO-8859-9.
// Utf8 also stands for a file that declares no encoding; Diger for one the XML reader decodes
// itself (UTF-16 and the others it knows).
enum class KodSayfasi { Utf8, Win1254, Iso88599, Diger };

KodSayfasi bildirilenKodSayfasi(const QByteArray& veri) {
  // A UTF-16 mark has to be tested first, because in such a file the declaration is not the plain
  // bytes "<?xml" and the test below would take it for UTF-8.
  if (veri.startsWith("\xFF\xFE") || veri.startsWith("\xFE\xFF")) return KodSayfasi::Diger;
  // Only the first 256 bytes are searched, counted after a UTF-8 mark if there is one. A
  // declaration that does not close within them counts as naming no encoding.
  const QByteArray bas = veri.left(256).startsWith("\xEF\xBB\xBF") ? veri.mid(3, 256) : veri.left(256);
  if (!bas.startsWith("<?xml")) return KodSayfasi::Utf8;
  const qsizetype son = bas.indexOf("?>");
  if (son < 0) return KodSayfasi::Utf8;
  static const QRegularExpression re(QStringLiteral("encoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)[\"']"));
  // The search ends at "?>", so the word encoding in the body of the file cannot be mistaken for
  // the declaration. Latin-1 maps each byte to one character and cannot fail, whatever the real
  // code page is.
  const auto m = re.match(QString::fromLatin1(bas.left(son)));
  if (!m.hasMatch()) return KodSayfasi::Utf8;
  const QString ad = m.captured(1).toLower();
  if (ad == u"windows-1254" || ad == u"cp1254") return KodSayfasi::Win1254;
  if (ad == u"iso-8859-9" || ad == u"latin5" || ad == u"iso8859-9") return KodSayfasi::Iso88599;
  if (ad == u"utf-8" || ad == u"utf8") return KodSayfasi::Utf8;
  return KodSayfasi::Diger;
}

// The line of the first byte that breaks UTF-8, 0 when there is none. The XML reader decodes
// ahead of its parsing and would name line 1.
qint64 gecersizUtf8Satiri(const QByteArray& veri) {
  // The whole buffer is checked once first, so a valid file does not pay for the walk over its
  // lines.
  if (mvx::text::isValidUtf8(veri)) return 0;
  qsizetype bas = 0;
  qint64 satir = 1;
  // Line by line: a valid line ends where a line feed is, since no multi-byte sequence holds one.
  while (bas < veri.size()) {
    qsizetype son = veri.indexOf('\n', bas);
    // The last line may have no line feed; it then runs to the end of the data. With "a", a line
    // feed and "b" followed by a bad byte, the second piece fails and the result is 2.
    if (son < 0) son = veri.size();
    if (!mvx::text::isValidUtf8(veri.mid(bas, son - bas))) return satir;
    bas = son + 1;
    ++satir;
  }
  return satir;
}

// The declaration without its encoding, for text already decoded.
QString bildirimsiz(QString metin) {
  if (!metin.startsWith(u"<?xml")) return metin;
  const qsizetype son = metin.indexOf(u"?>");
  if (son < 0) return metin;
  static const QRegularExpression re(QStringLiteral("\\s+encoding\\s*=\\s*[\"'][^\"']*[\"']"));
  // Only the part before "?>" is edited, so the body cannot lose anything. A declaration with
  // version="1.0" encoding="windows-1254" keeps just its version.
  QString bildirim = metin.left(son);
  bildirim.remove(re);
  return bildirim + metin.mid(son);
}

// Walks the file as a small state machine: outside a record, inside one, or inside one of its
// fields. Depth decides what an end tag closes: with the root at 1 and the record at 2, only
// elements at 3 are fields. Records are handed over as they end, so on a later fault the caller
// has already received the ones before it.
OkumaSonucu oku(QXmlStreamReader& xml, const QString& kayitElemani, const QStringList& alanlar,
                const std::function<bool(const QStringList&)>& kayit) {
  OkumaSonucu s;
  QStringList degerler;
  bool kayitta = false;
  int kayitDerinligi = 0;
  int derinlik = 0;
  int alan = -1;           // field whose text is being gathered
  int alanDerinligi = 0;
  QString metin;
  while (!xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::DTD:
        // Raising an error makes atEnd true, so the loop ends here. A DOCTYPE stands before the
        // root element, so no record has been handed over yet.
        xml.raiseError(QStringLiteral("DOCTYPE içeren dosya kabul edilmez."));
        break;
      case QXmlStreamReader::StartElement: {
        ++derinlik;
        const QStringView ad = xml.name();
        // While a record is open, an inner element of the same name does not start another one.
        if (!kayitta) {
          if (ad == kayitElemani) {
            kayitta = true;
            kayitDerinligi = derinlik;
            // A fresh list for each record keeps a field missing here from showing the previous
            // record's value.
            degerler = QStringList(alanlar.size());
          }
        } else if (alan < 0 && derinlik == kayitDerinligi + 1) {
          // A name not in the list leaves alan at -1, so the text of that element is dropped.
          for (int i = 0; i < alanlar.size(); ++i)
            if (ad == alanlar[i]) {
              alan = i;
              alanDerinligi = derinlik;
              metin.clear();
              break;
            }
        }
        break;
      }
      case QXmlStreamReader::Characters:
      case QXmlStreamReader::EntityReference:
        // The text may arrive in several pieces, for instance around an entity or a CDATA section,
        // so it is appended. Text of elements nested in the field is gathered too, since alan
        // stays set until the field itself ends.
        if (alan >= 0) metin += xml.text();
        break;
      case QXmlStreamReader::EndElement:
        // Comparing depths keeps the end tag of an element nested in the field from closing the
        // field early.
        if (alan >= 0 && derinlik == alanDerinligi) {
          // If a field occurs twice in one record, the later text replaces the earlier.
          degerler[alan] = metin.trimmed();
          alan = -1;
        } else if (kayitta && derinlik == kayitDerinligi) {
          kayitta = false;
          // Counted before the sink is asked, so the record on which it stops is included.
          ++s.kayitSayisi;
          if (!kayit(degerler)) {
            s.durduruldu = true;
            // Stopping is no fault: bozuk stays false, and the rest of the file is not examined.
            return s;
          }
        }
        // Lowered only after the comparisons above, which need the depth of the element that is
        // ending.
        --derinlik;
        break;
      default:
        break;
    }
  }
  // A file cut off in the middle also ends here: its unfinished record is not handed over, and
  // bozuk tells the caller that the records already received are not the whole set.
  if (xml.hasError()) {
    s.bozuk = true;
    s.satir = xml.lineNumber();
    s.hata = xml.errorString();
  }
  return s;
}

// Binds a field table to the generic reader. Element names are passed in table order and the texts
// come back in that order, so index i means the same field on both sides.
template <class Kayit>
OkumaSonucu tipliOku(const QString& yol, const QList<Alan<Kayit>>& tablo,
                     const std::function<void(Kayit&)>& kurallar, const QString& kayitElemani,
                     const std::function<bool(const Kayit&)>& kayit) {
  QStringList adlar;
  adlar.reserve(tablo.size());
  for (const auto& a : tablo) adlar << QString::fromLatin1(a.eleman);
  return VeriSetiOku(yol, kayitElemani, adlar, [&](const QStringList& d) {
    Kayit k;
    for (int i = 0; i < tablo.size(); ++i) k.*(tablo[i].uye) = d[i];
    // The data set's own corrections run before the sink sees the record. Data sets without any
    // pass an empty function, which must be tested because calling it would throw.
    if (kurallar) kurallar(k);
    return kayit(k);
  });
}

}  // namespace

OkumaSonucu VeriSetiOkuBayt(const QByteArray& veri, const QString& kayitElemani, const QStringList& alanlar,
                            const std::function<bool(const QStringList&)>& kayit) {
  // The two Turkish code pages are decoded here and reach the XML reader as text without their
  // encoding; everything else goes to it as bytes, which it decodes itself.
  switch (bildirilenKodSayfasi(veri)) {
    case KodSayfasi::Win1254: {
      QXmlStreamReader xml(bildirimsiz(mvx::text::decodeCp1254(veri)));
      return oku(xml, kayitElemani, alanlar, kayit);
    }
    case KodSayfasi::Iso88599: {
      QXmlStreamReader xml(bildirimsiz(mvx::text::decodeIso88599(veri)));
      return oku(xml, kayitElemani, alanlar, kayit);
    }
    case KodSayfasi::Utf8:
      // Bad bytes are looked for before parsing, so such a file hands over no record, unlike a
      // syntax fault met halfway. Line numbers start at 1, so 0 can mean that there is no fault.
      if (const qint64 satir = gecersizUtf8Satiri(veri)) {
        OkumaSonucu s;
        s.bozuk = true;
        s.satir = satir;
        s.hata = QStringLiteral("Geçersiz UTF-8 baytları.");
        return s;
      }
      break;
    case KodSayfasi::Diger:
      break;
  }
  QXmlStreamReader xml(veri);
  return oku(xml, kayitElemani, alanlar, kayit);
}

OkumaSonucu VeriSetiOku(const QString& yol, const QString& kayitElemani, const QStringList& alanlar,
                        const std::function<bool(const QStringList&)>& kayit) {
  // The unpack folder is the program folder's, shared with every user of it: what lies at the
  // name is read only as a plain file of a data set's size.
  QByteArray veri;
  QString neden;
  const mvx::io::SharedRead okuma = mvx::io::readSharedFile(yol, kVeriSetiSiniri, &veri, &neden);
  if (okuma != mvx::io::SharedRead::Read) {
    OkumaSonucu s;
    // Both flags are set: a caller that tests only bozuk still sees the failure, while reddedildi
    // makes mesaj leave out the line.
    s.bozuk = s.reddedildi = true;
    s.hata = okuma == mvx::io::SharedRead::Missing
                 ? QStringLiteral("\"%1\" dosyası bulunamadı.").arg(QDir::toNativeSeparators(yol))
                 : neden;
    return s;
  }
  return VeriSetiOkuBayt(veri, kayitElemani, alanlar, kayit);
}

OkumaSonucu KurumlarXmlOku(const QString& yol, const std::function<bool(const clsKurumlar&)>& kayit) {
  return tipliOku<clsKurumlar>(yol, KurumAlanlari(), {}, QStringLiteral("Kurumlar"), kayit);
}

OkumaSonucu PersonellerXmlOku(const QString& yol, const std::function<bool(const clsPersonel&)>& kayit) {
  return tipliOku<clsPersonel>(
      yol, PersonelAlanlari(),
      [](clsPersonel& p) {
        // Lengths are taken after trimming. An identity number of 10 characters is emptied and one
        // of 11 is kept; a tax number of 4 is emptied and one of 5 is kept.
        if (p.TCKimlikNo.size() <= 10) p.TCKimlikNo.clear();
        if (p.VergiNo.size() <= 4) p.VergiNo.clear();
      },
      QStringLiteral("Personeller"), kayit);
}

OkumaSonucu ToplamOku(const QString& yol, const std::function<bool(const clsToplam&)>& kayit) {
  return tipliOku<clsToplam>(yol, ToplamAlanlari(), {}, QStringLiteral("PersonelEkDersleri"), kayit);
}

OkumaSonucu PuantajOku(const QString& yol, const std::function<bool(const clsPuantaj&)>& kayit) {
  return tipliOku<clsPuantaj>(yol, PuantajAlanlari(), {}, QStringLiteral("PersonelEkDersPuantajlari"), kayit);
}

QDate SifirTarih() { return QDate(1899, 12, 30); }

// The separators at positions 5 and 8 are not looked at and anything after the tenth character is
// ignored, so "2024-03-15T00:00:00" gives 15 March 2024. The year 1900 itself gives the zero date;
// 1901 is the first one accepted.
QDate XmlTarihCevir(const QString& metin) {
  if (metin.size() < 10) return SifirTarih();
  bool y = false, a = false, g = false;
  const int yil = metin.mid(0, 4).toInt(&y);
  const int ay = metin.mid(5, 2).toInt(&a);
  const int gun = metin.mid(8, 2).toInt(&g);
  if (!y || !a || !g || yil <= 1900 || ay < 1 || ay > 12 || gun < 1 || gun > 31) return SifirTarih();
  const QDate d(yil, ay, gun);
  // The range test lets day 31 through for every month; this check catches dates such as
  // 2023-02-31.
  return d.isValid() ? d : SifirTarih();
}

// Empty text is an amount of 0, while text that is no number gives nullopt, so callers can tell a
// blank field from a faulty one. The dot becomes a comma before the regional reader sees it:
// "12.50" goes in as "12,50".
std::optional<Para> XmlTutarCevir(const QString& metin) {
  const QString t = metin.trimmed();
  if (t.isEmpty()) return Para();
  QString virgullu = t;
  virgullu.replace(u'.', u',');
  return Para::fromRegionalText(virgullu);
}

std::optional<double> XmlSayiOku(const QString& metin) {
  if (const auto p = XmlTutarCevir(metin)) return p->toDouble();
  return std::nullopt;
}

// A faulty text and a real 0 look alike in this result; use XmlSayiOku where the difference
// matters.
double XmlSayiCevir(const QString& metin) { return XmlSayiOku(metin).value_or(0.0); }

XmlSaat XmlSaatOku(const QString& metin) {
  const Module_EkDers::SaatMetni m = Module_EkDers::SaatMetniOku(metin);
  return {m.saat, m.red};
}

QString KodHarfKarsiligi(int kod) {
  static const char* const harfler[] = {"A1", "A2", "B", "C", "DA", "DB", "DC"};
  // The range is tested before the array is indexed, and codes start at 1: 5 reads entry 4, "DA",
  // while 0 and 8 give the empty text.
  return kod >= 1 && kod <= 7 ? QString::fromLatin1(harfler[kod - 1]) : QString();
}

}  // namespace WebBordro
