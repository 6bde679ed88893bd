/*
 * Checks the data of a monthly declaration, lists its gaps and doubtful rows, and builds and
 * writes its XML from the employer boxes and the person grid. SgkXmlDenetle returns the first
 * reason to refuse, while SgkXmlBosAlanlar and SgkXmlSupheliSatirlar only return lines of text and
 * stop nothing themselves. SgkXmlYaz takes the path from SgkXmlYolu and the bytes from
 * SgkXmlOlustur and writes them. It does not run the check, so a caller does that first; the month
 * arithmetic and the cutting of the registration number rely on what the check established. The
 * flag surum2 chooses between two layouts that differ in encoding, attributes and attribute order.
 */
#include "declarations/SgkXmlDosyasi.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "declarations/BildirgeOrtak.h"
#include "declarations/Hucreler.h"
#include "declarations/SatirYazici.h"
#include "declarations/SgkListeleri.h"
#include "declarations/SgkListesi.h"
#include "platform/io/FileSystem.h"

namespace Bildirge {

namespace {

// A count written in its shortest form: 30, 12,5 as 12.5.
QString kisaSayi(const Para& p) {
  // True when there is no fraction. The branch is needed because the loop below strips only zeros:
  // "12.5000" ends as "12.5", but "30.0000" would end as "30." with a bare point.
  if (p == Para::fromTenThousandths(p.wholePart() * Para::kScale)) return QString::number(p.wholePart());
  QString s = p.toCText(4);
  while (s.endsWith(u'0')) s.chop(1);
  return s;
}

// Serves the employer and period elements; the person lines write their attributes through the
// lambda ekle in SgkXmlOlustur instead.
QString nitelik(const QString& ad, const QString& deger) { return ad + QStringLiteral("=\"") + xmlNitelik(deger) + u'"'; }

using Bildirge::ortak::kisiAdi;
using Bildirge::ortak::guvenliAd;

}  // namespace

// The period declared, which is the month before the chosen one when oncekiAy is set: 3/2024 gives
// 2/2024 and 1/2024 gives 12/2023. The month must already be within 1 to 12, as SgkXmlDenetle
// ensures.
DonemAyi SgkDonemAyi(const SgkXmlBilgileri& b) {
  if (!b.oncekiAy) return {b.ay, b.yil};
  if (b.ay == 1) return {12, b.yil - 1};
  return {b.ay - 1, b.yil};
}

// The checks run in order and the first failure is returned, so the user sees one reason at a
// time; std::nullopt means that none was found.
std::optional<DosyaReddi> SgkXmlDenetle(const SgkXmlBilgileri& b) {
  if (b.ay < 1 || b.ay > 12) return DosyaReddi{kFarkDonemiMesaji};
  const QString ad = b.dosyaAdi.trimmed();
  const QString dizin = b.dosyaDizini.trimmed();
  if (ad.isEmpty()) return DosyaReddi{QStringLiteral("Lütfen Dosya Adını Giriniz.")};
  if (dizin.isEmpty()) return DosyaReddi{QStringLiteral("Lütfen Dosyanın Oluşacağı Yeri Giriniz.")};
  // SgkXmlYolu joins this name to the directory, and QDir::filePath returns an absolute name
  // unchanged, so a name with path parts could put the output outside the chosen directory.
  if (!guvenliAd(ad))
    return DosyaReddi{QStringLiteral("Dosya adında \"/\", \"\\\", \":\" ya da \"..\" bulunamaz; yalnızca dosyanın "
                                     "adını giriniz.")};
  // Only tells that the directory exists. A missing right to write shows up later, as the
  // exception of SgkXmlYaz.
  if (!QFileInfo(dizin).isDir())
    return DosyaReddi{QStringLiteral("Dosya açılırken hata oluştu.\r\nDosyanın salt okunur olup olmadığını,\r\n"
                                     "dosyayı ağdan kullanıyorsanız yazma hakınızın olup olmadığını kontrol ediniz."
                                     "\r\n\r\nXML Dosya Hazırla İşlemi Devam Edemiyor.")};
  static const QRegularExpression yirmiUcHane(QStringLiteral("^[0-9]{23}$"));
  // The exact length matters because SgkXmlOlustur takes the first 21 and the last 2 digits: with
  // 22 digits the two parts would share one digit, with 24 one would be lost.
  if (!yirmiUcHane.match(b.isyeriSicilNo.trimmed()).hasMatch())
    return DosyaReddi{QStringLiteral("%1kurumun SGK işyeri sicil numarası 23 haneli olmalıdır (21 hane sicil, 2 hane "
                                     "kontrol numarası): \"%2\". Lütfen sabit bilgilerden düzeltiniz.")
                          .arg(b.kurumAdi.trimmed().isEmpty() ? QString() : b.kurumAdi.trimmed() + QStringLiteral(": "),
                               b.isyeriSicilNo.trimmed())};
  if (b.belgeTuru.trimmed().isEmpty())
    return DosyaReddi{QStringLiteral("Seçilen personel türünün SGK belge türü boş; SGK belge türü olmayan bildirgeyi "
                                     "kabul etmez. Lütfen personel türleri listesinin \"Belge Türü\" sütununu "
                                     "doldurunuz.")};
  if (b.kanunNo.trimmed().isEmpty())
    return DosyaReddi{QStringLiteral("Seçilen personel türünün kanun numarası boş; SGK kanun numarası olmayan "
                                     "bildirgeyi kabul etmez. Lütfen personel türleri listesinin \"Kanun Maddesi\" "
                                     "sütununu doldurunuz (kanun numarası yoksa 00000).")};
  return std::nullopt;
}

// Reports fields that are empty although the declaration has a place for them: one line for the
// employer, then one for each row with gaps. An empty list means that nothing was found.
QStringList SgkXmlBosAlanlar(const mvx::grid::Sheet& g, const SgkXmlBilgileri& b) {
  QStringList satirlar;
  QStringList isveren;
  // The employer boxes are numbered from 3, so box 6 is element 3 of the array and box 16 is
  // element 13.
  const auto bos = [&](int kutu) { return b.isveren[size_t(kutu - 3)].trimmed().isEmpty(); };
  if (bos(6)) isveren << QStringLiteral("Ünvanı");
  // The address is spread over two boxes and written as one text, so it is missing only when both
  // are empty.
  if (bos(7) && bos(8)) isveren << QStringLiteral("Adresi");
  if (bos(16)) isveren << QStringLiteral("Vergi No");
  if (!isveren.isEmpty()) satirlar << QStringLiteral("İşveren bilgileri: ") + isveren.join(QStringLiteral(", "));
  for (int r = 1; r <= g.maxRows(); ++r) {
    QStringList alanlar;
    if (hucreMetni(g, r, Sutun::Adi).isEmpty()) alanlar << QStringLiteral("Adı");
    if (hucreMetni(g, r, Sutun::Soyadi).isEmpty()) alanlar << QStringLiteral("Soyadı");
    if (hucreMetni(g, r, Sutun::MeslekKodu).isEmpty()) alanlar << QStringLiteral("İşkur Meslek Kodu");
    // A reason is asked for only where there are missing days, just as SgkXmlOlustur writes one
    // only then.
    if (hucreTutari(g, r, Sutun::EksikGun) > Para() && hucreMetni(g, r, Sutun::EksikGunNedeni).isEmpty())
      alanlar << QStringLiteral("Eksik Gün Nedeni");
    // Likewise, a leaving reason is expected only of a person with an exit date.
    if (!hucreMetni(g, r, Sutun::Cikis).isEmpty() && hucreMetni(g, r, Sutun::IstenCikisNedeni).isEmpty())
      alanlar << QStringLiteral("İşten Çıkış Nedeni");
    // The row number is put in first and the three texts in a single call, so a "%" followed by a
    // digit inside a name is not taken for a placeholder.
    if (!alanlar.isEmpty())
      satirlar << QStringLiteral("%1. satır %2 %3: %4")
                      .arg(r)
                      .arg(hucreMetni(g, r, Sutun::Adi), hucreMetni(g, r, Sutun::Soyadi), alanlar.join(QStringLiteral(", ")));
  }
  return satirlar;
}

QString SgkXmlYolu(const SgkXmlBilgileri& b) {
  // With ekranGosterme set, the two kinds get separate names in the same directory: "mart" becomes
  // "mart_Normal.XML" or "mart_Emekli.XML". Otherwise it is "mart.XML".
  const QString ek = !b.ekranGosterme        ? QStringLiteral(".XML")
                     : b.normalTurIsaretli ? QStringLiteral("_Normal.XML")
                                           : QStringLiteral("_Emekli.XML");
  return QDir(b.dosyaDizini.trimmed()).filePath(b.dosyaAdi.trimmed() + ek);
}

QStringList SgkXmlSupheliSatirlar(const mvx::grid::Sheet& g) {
  static const QRegularExpression onBirHane(QStringLiteral("^[0-9]{11}$"));
  QStringList satirlar;
  for (int r = 1; r <= g.maxRows(); ++r) {
    QStringList nedenler;
    // Only the form is tested, eleven digits; an empty cell is reported as well.
    if (!onBirHane.match(hucreMetni(g, r, Sutun::TcKimlikNo)).hasMatch())
      nedenler << QStringLiteral("TC kimlik numarası 11 haneli değil");
    // Exactly 30 days pass; 30.5 or 31 are reported.
    if (hucreTutari(g, r, Sutun::SgkGun) > Para(30)) nedenler << QStringLiteral("SGK günü 30'dan fazla");
    if (!nedenler.isEmpty())
      satirlar << QStringLiteral("%1. satır %2 %3: %4")
                      .arg(r)
                      .arg(hucreMetni(g, r, Sutun::Adi), hucreMetni(g, r, Sutun::Soyadi), nedenler.join(QStringLiteral(", ")));
  }
  return satirlar;
}

// Builds the whole document in memory and touches no disk. Elements are written in the order of
// the calls, so BILDIRGELER and SIGORTALILAR, opened before the person loop, must be closed after
// it in reverse order.
QByteArray SgkXmlOlustur(const mvx::grid::Sheet& g, const SgkXmlBilgileri& b, bool surum2) {
  // The encoding chosen here must agree with the one named in the XML declaration written below,
  // or readers would decode the Turkish letters wrongly.
  SatirYazici y(surum2 ? Kodlama::Utf8 : Kodlama::Iso8859_9);
  const QString isveren = QStringLiteral("İşveren bilgileri");
  // Box numbers start at 3 here too, so n - 3 is the array index.
  const auto kutu = [&](int n, const QString& alanAdi) { return y.alan(b.isveren[size_t(n - 3)], isveren, alanAdi); };

  y.satir(surum2 ? QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
                 : QStringLiteral("<?xml version=\"1.0\" encoding=\"iSO-8859-9\"?>"));
  y.satir(surum2 ? QStringLiteral("<AYLIKBILDIRGELER VER=\"2\">") : QStringLiteral("<AYLIKBILDIRGELER>"));

  const QString sicil = y.alan(b.isyeriSicilNo.trimmed(), isveren, QStringLiteral("İşyeri Sicil No"));
  // Trimmed again after the cut, because the fiftieth character may be a blank.
  const QString unvan = kutu(6, QStringLiteral("Ünvanı")).left(50).trimmed();
  // Both address boxes share the 50 characters: with 30 in each, the first and the blank take 31
  // and only 19 of the second remain. The last trim also removes the blank left over when one box
  // is empty.
  const QString adres = (kutu(7, QStringLiteral("Adresi")).trimmed() + u' ' + kutu(8, QStringLiteral("Adresi")).trimmed())
                            .left(50)
                            .trimmed();
  // The 23 digits are split into the 21 of the registration number and the 2 control digits;
  // ISYERIARACINO is "000" in every declaration.
  y.satir(QStringLiteral("<ISYERI ") +
              QStringList{nitelik(QStringLiteral("ISYERISICIL"), sicil.left(21)),
                          nitelik(QStringLiteral("KONTROLNO"), sicil.right(2)),
                          nitelik(QStringLiteral("ISYERIARACINO"), QStringLiteral("000")),
                          nitelik(QStringLiteral("ISYERIUNVAN"), unvan), nitelik(QStringLiteral("ISYERIADRES"), adres),
                          nitelik(QStringLiteral("ISYERIVERGINO"), kutu(16, QStringLiteral("Vergi No")))}
                  .join(u' ') +
              QStringLiteral("/>"),
          1);

  const DonemAyi d = SgkDonemAyi(b);
  // Padded to two digits, so March is written "03".
  const QString ay = QStringLiteral("%1").arg(d.ay, 2, 10, QLatin1Char('0'));
  const QString yil = QString::number(d.yil);
  // Indexed by bildirgeTipi, so the order of the letters must not change. A type outside 0 to 2
  // gives an empty BELGEMAHIYET instead of a read past the array.
  static const QString mahiyetler[] = {QStringLiteral("A"), QStringLiteral("E"), QStringLiteral("İ")};
  const QString mahiyet = b.bildirgeTipi >= 0 && b.bildirgeTipi <= 2 ? mahiyetler[b.bildirgeTipi] : QString();
  // This layout repeats the period as the service period and adds the first character of
  // tahakkukNedeni; the other layout has neither.
  if (surum2)
    y.satir(QStringLiteral("<BORDRO ") +
                QStringList{nitelik(QStringLiteral("DONEMAY"), ay), nitelik(QStringLiteral("DONEMYIL"), yil),
                            nitelik(QStringLiteral("HIZMETDONEMAY"), ay), nitelik(QStringLiteral("HIZMETDONEMYIL"), yil),
                            nitelik(QStringLiteral("TAHAKKUKNEDEN"),
                                    y.alan(b.tahakkukNedeni.trimmed().left(1), isveren, QStringLiteral("Tahakkuk Nedeni"))),
                            nitelik(QStringLiteral("BELGEMAHIYET"), mahiyet)}
                    .join(u' ') +
                QStringLiteral("/>"),
            1);
  else
    y.satir(QStringLiteral("<BORDRO ") +
                QStringList{nitelik(QStringLiteral("DONEMAY"), ay), nitelik(QStringLiteral("DONEMYIL"), yil),
                            nitelik(QStringLiteral("BELGEMAHIYET"), mahiyet)}
                    .join(u' ') +
                QStringLiteral(" />"),
            1);
  y.satir(QStringLiteral("<BILDIRGELER %1 %2>")
              .arg(nitelik(QStringLiteral("BELGETURU"), y.alan(b.belgeTuru, isveren, QStringLiteral("Belge Türü"))),
                   nitelik(QStringLiteral("KANUN"), y.alan(b.kanunNo, isveren, QStringLiteral("Kanun No")))),
          1);
  y.satir(QStringLiteral("<SIGORTALILAR>"), 2);

  // Each grid row becomes one SIGORTALI element, and SIRA is its row number; no row is skipped.
  for (int r = 1; r <= g.maxRows(); ++r) {
    // Handed to y.alan as a callable, so the person's name is not put together beforehand for each
    // field.
    const auto kim = [&] { return kisiAdi(g, r, Sutun::Adi, Sutun::Soyadi); };
    const auto metin = [&](int c, const QString& alanAdi) { return y.alan(hucreMetni(g, r, c), kim, alanAdi); };
    // The person's line goes straight into the file: `ad="değer" ` for each attribute.
    y.satirBaslat(3);
    y.yaz(u"<SIGORTALI ");
    // Each attribute ends with a blank, so the next one, or the closing "/>", can follow directly.
    // The views may point to temporaries that live only until the call returns, so they must not
    // be kept.
    const auto ekle = [&](QStringView ad, QStringView deger) {
      y.yaz(ad);
      y.yaz(u"=\"");
      y.yazNitelik(deger);
      y.yaz(u"\" ");
    };
    ekle(QStringLiteral("SIRA"), QString::number(r));
    ekle(QStringLiteral("TCKNO"), metin(Sutun::TcKimlikNo, QStringLiteral("TC Kimlik No")).left(11));
    ekle(QStringLiteral("AD"), metin(Sutun::Adi, QStringLiteral("Adı")).left(18));
    ekle(QStringLiteral("SOYAD"), metin(Sutun::Soyadi, QStringLiteral("Soyadı")).left(18));
    const QString ilkSoyadi = metin(Sutun::IlkSoyadi, QStringLiteral("İlk Soyadı"));
    // Left out when empty, unlike AD and SOYAD, which are written even without a value.
    if (!ilkSoyadi.isEmpty()) ekle(QStringLiteral("ILKSOYAD"), ilkSoyadi.left(18));
    ekle(QStringLiteral("PEK"), noktaliTutar(hucreTutari(g, r, Sutun::Pek)));
    ekle(QStringLiteral("GUN"), kisaSayi(hucreTutari(g, r, Sutun::SgkGun)));
    for (const auto& [ad, sutun] : {std::pair{QStringLiteral("GIRISGUN"), int(Sutun::Giris)},
                                    std::pair{QStringLiteral("CIKISGUN"), int(Sutun::Cikis)}}) {
      const QString t = metin(sutun, ad == u"GIRISGUN" ? QStringLiteral("İşe Giriş Tarihi") : QStringLiteral("İşten Çıkış Tarihi"));
      // Joins the first two and the last two characters and drops what stands between: "15.03"
      // gives "1503". An empty date leaves the attribute out.
      if (!t.isEmpty()) ekle(ad, t.left(2) + t.right(2));
    }
    const Para eksik = hucreTutari(g, r, Sutun::EksikGun);
    const QString eksikNeden = metin(Sutun::EksikGunNedeni, QStringLiteral("Eksik Gün Nedeni"));
    const QString cikisNeden = metin(Sutun::IstenCikisNedeni, QStringLiteral("İşten Çıkış Nedeni"));
    const QString istirahat = metin(Sutun::Istirahat, QStringLiteral("Istırahat Sürelerinde Çalışmadı"));
    // A cell beginning with "H" gives "0" and one beginning with "E" gives "2"; with anything else
    // rapor is empty and RAPCALISTI is not written.
    const QString rapor = istirahat.startsWith(u'H') ? QStringLiteral("0") : istirahat.startsWith(u'E') ? QStringLiteral("2") : QString();
    const QString meslek = metin(Sutun::MeslekKodu, QStringLiteral("İşkur Meslek Kodu"));
    if (!surum2) {
      if (eksik > Para()) {
        // The reason goes out as a plain number without leading zeros and stands before the count.
        // In the other layout it follows the count and is the first two characters of the cell, so
        // "01" stays "01".
        if (!eksikNeden.isEmpty()) ekle(QStringLiteral("EKSIKGUNNEDENI"), QString::number(BastakiSayi(eksikNeden)));
        ekle(QStringLiteral("EKSIKGUNSAYISI"), kisaSayi(eksik));
        if (!rapor.isEmpty()) ekle(QStringLiteral("RAPCALISTI"), rapor);
      }
      // Depends on its own cell alone, so it is written for a person without missing days too.
      if (!cikisNeden.isEmpty()) ekle(QStringLiteral("ISTENCIKISNEDENI"), QString::number(BastakiSayi(cikisNeden)));
      ekle(QStringLiteral("MESLEKKOD"), meslek);
    } else {
      if (eksik > Para()) {
        ekle(QStringLiteral("EKSIKGUNSAYISI"), kisaSayi(eksik));
        if (!eksikNeden.isEmpty()) ekle(QStringLiteral("EKSIKGUNNEDENI"), eksikNeden.left(2));
      }
      if (!cikisNeden.isEmpty()) ekle(QStringLiteral("ISTENCIKISNEDENI"), cikisNeden.left(2));
      ekle(QStringLiteral("MESLEKKOD"), meslek);
      // Tests the missing days again because in this layout the attribute comes after MESLEKKOD,
      // outside the block above.
      if (eksik > Para() && !rapor.isEmpty()) ekle(QStringLiteral("RAPCALISTI"), rapor);
    }
    y.yaz(u"/>");
    y.satirBitir();
  }
  y.satir(QStringLiteral("</SIGORTALILAR>"), 2);
  y.satir(QStringLiteral("</BILDIRGELER>"), 1);
  y.satir(QStringLiteral("</AYLIKBILDIRGELER>"));
  return y.bytes();
}

QString SgkXmlTamamMesaji(const QString& yol) {
  // Native separators are for display only; the path used for writing is not changed.
  return QStringLiteral("E-BİLDİRGE İÇİN XML UZANTILI\r\nDOSYANIZ HAZIRLANMIŞTIR\r\n\r\n(%1)\r\n\r\n")
      .arg(QDir::toNativeSeparators(yol));
}

QString SgkXmlYaz(const mvx::grid::Sheet& izgara, const SgkXmlBilgileri& b, bool surum2) {
  const QString yol = SgkXmlYolu(b);
  // The bytes are complete before the disk is touched, so an exception while building them leaves
  // an existing file of that name as it was.
  const QByteArray bytes = SgkXmlOlustur(izgara, b, surum2);
  QString hata;
  // A failed write becomes an IsHatasi carrying the reason in hata, so a path is returned only
  // after the write reported success.
  if (!mvx::io::writeFileAtomically(yol, bytes, &hata))
    throw IsHatasi(hata, QStringLiteral("XMLDosyaHazirla"));
  return yol;
}

}  // namespace Bildirge
