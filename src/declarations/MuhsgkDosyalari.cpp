/*
 * Turns a grid of insured persons and the e-declaration settings into the withholding and premium
 * declaration, as XML for either screen or as tab-separated text for the SGK screen. The code
 * relies on an order of calls: the checks come first, then the path, then the bytes, because the
 * builders cut registration numbers at fixed positions and the path is made of settings the checks
 * have vetted. For XML, one shared writer produces the frame and the tax totals and calls back
 * into the screen's own row loop at the place where the persons belong. That loop lets a common
 * helper open each person's block, then adds its own tax fields and closes it. Nothing here saves
 * a file; the builders return bytes and the caller stores them.
 */
#include "declarations/MuhsgkDosyalari.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>

#include "common/Hata.h"
#include "common/Metinler.h"
#include "declarations/BildirgeOrtak.h"
#include "declarations/BeyannameMetinleri.h"
#include "declarations/BirlesikBeyanname.h"
#include "declarations/Hucreler.h"
#include "declarations/SatirYazici.h"
#include "declarations/SgkListeleri.h"
#include "declarations/SgkListesi.h"

namespace Bildirge {

namespace {

// Goes into the IsHatasi thrown when the taxpayer's folder cannot be made, as the name of the
// routine that failed.
const QString kMuhsgkRutini = QStringLiteral("XML Beyanname Hazırla");

using Bildirge::ortak::ikiHane;
// Day first and without separators, as the file name needs it: 5 March 2024 becomes "05032024".
QString gunAyYil(const QDate& t) { return t.toString(QStringLiteral("ddMMyyyy")); }

// Decides whether a setting may become part of a folder or file name. A slash, a space or an
// underscore fails the character test, and ".." is refused separately because single dots are
// allowed for version numbers: "1.2" passes, "1..2" does not. The letter test is Unicode-wide, so
// Turkish letters pass. An empty value fails too, since it would leave a gap between the
// underscores of the name.
bool guvenliDeger(const QString& s) {
  if (s.isEmpty() || s.contains(QStringLiteral(".."))) return false;
  for (QChar ch : s)
    if (!ch.isLetterOrNumber() && ch != u'.') return false;
  return true;
}

void eleman(SatirYazici& y, QStringView ad, QStringView deger, int girinti) { y.eleman(ad, deger, girinti); }

using Bildirge::ortak::kisiAdi;

// Where a grid keeps the columns of a worker's block, and what its SGK number and occupation
// columns are called in a message.
struct CalisanSutunlari {
  // Both column tables below fill these by position. All are plain ints, so a field added or moved
  // here without the same change in both tables still compiles and sends one column's value into
  // another element.
  int belgeTuru, kanunNo, kurumSicilNo, sgkNo, tcKimlikNo, adi, soyadi, sgkGun, pek, giris, cikis, cikisNedeni,
      eksikGun, eksikGunNedeni, meslekKodu, istirahat;
  // UTF-8 literals, decoded with fromUtf8 where a message needs them; fromLatin1 would garble the
  // Turkish letters.
  const char* sgkNoAdi;
  const char* meslekKoduAdi;
};

// The opening of a worker's block, from the document kind to the sick-leave answer: the same in
// the declaration of the payroll grid and in the combined declaration. `kim` gives the person's
// name for a message.
template <class Kim>
void calisaniYaz(SatirYazici& y, const mvx::grid::Sheet& g, int r, const Kim& kim, const CalisanSutunlari& s,
                 int mahiyet) {
  // Indexed by the declaration kind, 0 to 2, in the same order as the words "Asıl", "Ek" and
  // "İptal" of the text file.
  static const QString mahiyetler[] = {QStringLiteral("A"), QStringLiteral("E"), QStringLiteral("I")};
  // Reads a cell and passes it through the writer together with the person and the column's title,
  // so that a message about the value can say whose cell it is.
  const auto metin = [&](int c, const QString& ad) { return y.alan(hucreMetni(g, r, c), kim, ad); };
  // Opened here but not closed: the caller appends its own tax fields first and then writes the
  // closing tag, so each call must be paired with one.
  y.satir(QStringLiteral("<sgkCalisanBilgisi>"), 3);
  // A kind outside 0 to 2, such as -1 for "none", leaves the element out and also keeps the array
  // index in range.
  if (mahiyet >= 0 && mahiyet <= 2) eleman(y, QStringLiteral("belgeMahiyet"), mahiyetler[mahiyet], 4);
  const QString belge = metin(s.belgeTuru, QStringLiteral("Belge Türü"));
  if (!belge.isEmpty()) eleman(y, QStringLiteral("belgeTuru"), belge, 4);
  const QString kanun = metin(s.kanunNo, QStringLiteral("Kanun No"));
  if (!kanun.isEmpty()) eleman(y, QStringLiteral("kanun"), kanun, 4);
  const QString sicil = metin(s.kurumSicilNo, QStringLiteral("Kurum SGK Sicil No"));
  if (!sicil.isEmpty()) {
    // The number is cut by position, which holds only for the 26 digits MuhsgkDenetle insists on.
    // For 12345678901234567890123456 the parts are 67, 89, 0123456, 789 and 456; the first five
    // digits and the four at offsets 19 to 22 are not used.
    eleman(y, QStringLiteral("isyeriYeniSubeKod"), sicil.mid(5, 2), 4);
    eleman(y, QStringLiteral("isyeriEskiSubeKod"), sicil.mid(7, 2), 4);
    eleman(y, QStringLiteral("isyeriSiraNo"), sicil.mid(9, 7), 4);
    eleman(y, QStringLiteral("isyeriIlKod"), sicil.mid(16, 3), 4);
    eleman(y, QStringLiteral("isyeriAraciSiraNo"), sicil.mid(23, 3), 4);
  }
  // The emptiness test goes through hucreMetni, but the value written is the grid's own text. The
  // occupation code below is handled the same way, and the text file does so for both columns
  // through hamMetin.
  if (!hucreMetni(g, r, s.sgkNo).isEmpty())
    eleman(y, QStringLiteral("sigortaliSicil"), y.alan(g.text(r, s.sgkNo), kim, QString::fromUtf8(s.sgkNoAdi)), 4);
  const QString tc = metin(s.tcKimlikNo, QStringLiteral("TC Kimlik No"));
  if (!tc.isEmpty()) eleman(y, QStringLiteral("tckno"), tc.left(11), 4);
  const QString ad = metin(s.adi, QStringLiteral("Adı"));
  if (!ad.isEmpty()) eleman(y, QStringLiteral("ad"), ad.left(18), 4);
  const QString soyad = metin(s.soyadi, QStringLiteral("Soyadı"));
  if (!soyad.isEmpty()) eleman(y, QStringLiteral("soyad"), soyad.left(18), 4);
  // Written even when it is zero, unlike the missing days further down, which appear only above
  // zero.
  eleman(y, QStringLiteral("gun"), QString::number(hucreTutari(g, r, s.sgkGun).toLongBankers()), 4);
  eleman(y, QStringLiteral("uzakCalismaGun"), QStringLiteral("0"), 4);
  eleman(y, QStringLiteral("hakEdilenUcret"), noktaliTutar(hucreTutari(g, r, s.pek)), 4);
  const QString giris = metin(s.giris, QStringLiteral("İşe Giriş Tarihi"));
  if (!giris.isEmpty()) {
    // Dates come as dd.mm.yyyy, so offsets 0 and 3 give day and month: 05.03.2024 yields "05" and
    // "03". The year is not written.
    eleman(y, QStringLiteral("iseGirisGun"), giris.mid(0, 2), 4);
    eleman(y, QStringLiteral("iseGirisAy"), giris.mid(3, 2), 4);
  }
  const QString cikis = metin(s.cikis, QStringLiteral("İşten Çıkış Tarihi"));
  if (!cikis.isEmpty()) {
    eleman(y, QStringLiteral("istenCikisGun"), cikis.mid(0, 2), 4);
    eleman(y, QStringLiteral("istenCikisAy"), cikis.mid(3, 2), 4);
  }
  const QString cikisNedeni = metin(s.cikisNedeni, QStringLiteral("İşten Çıkış Nedeni"));
  // The cell starts with a code of up to two characters. It is turned into a number and printed
  // again, so the element carries no leading zero.
  if (!cikisNedeni.isEmpty())
    eleman(y, QStringLiteral("istenCikisNedeni"), QString::number(BastakiSayi(cikisNedeni.left(2))), 4);
  const Para eksik = hucreTutari(g, r, s.eksikGun);
  if (eksik > Para()) eleman(y, QStringLiteral("eksikGunSayisi"), QString::number(eksik.toLongBankers()), 4);
  const QString eksikNedeni = metin(s.eksikGunNedeni, QStringLiteral("Eksik Gün Nedeni"));
  if (!eksikNedeni.isEmpty())
    eleman(y, QStringLiteral("eksikGunNedeni"), QString::number(BastakiSayi(eksikNedeni.left(2))), 4);
  if (!hucreMetni(g, r, s.meslekKodu).isEmpty())
    eleman(y, QStringLiteral("meslekKod"), y.alan(g.text(r, s.meslekKodu), kim, QString::fromUtf8(s.meslekKoduAdi)), 4);
  // An answer beginning with "E" gives "2"; anything else, an empty cell included, gives "0". The
  // element is therefore present for each person.
  eleman(y, QStringLiteral("rapCalisti"),
         metin(s.istirahat, QStringLiteral("Istırahat Sürelerinde Çalışmadı")).startsWith(u'E') ? QStringLiteral("2")
                                                                                             : QStringLiteral("0"),
         4);
}

// The order must follow the fields of CalisanSutunlari exactly. The two texts at the end are this
// grid's own column titles, so that a message names the column the user sees.
const CalisanSutunlari kMuhsgkSutunlari{Sutun::BelgeTuru, Sutun::KanunNo, Sutun::KurumSicilNo, Sutun::SgkSicilNo,
                                        Sutun::TcKimlikNo, Sutun::Adi, Sutun::Soyadi, Sutun::SgkGun, Sutun::Pek,
                                        Sutun::Giris, Sutun::Cikis, Sutun::IstenCikisNedeni, Sutun::EksikGun,
                                        Sutun::EksikGunNedeni, Sutun::MeslekKodu, Sutun::Istirahat,
                                        "SGK Sicil No", "İşkur Meslek Kodu"};
// Same field order as the table above, with the column numbers and titles of the combined screen's
// grid.
const CalisanSutunlari kBirlesikSutunlari{Detay::BelgeTuru, Detay::KanunNo, Detay::KurumSicilNo, Detay::SgkNo,
                                          Detay::TcKimlikNo, Detay::Adi, Detay::Soyadi, Detay::SgkGun, Detay::Pek,
                                          Detay::Giris, Detay::Cikis, Detay::CikisNedeni, Detay::EksikGun,
                                          Detay::EksikGunNedeni, Detay::MeslekKodu, Detay::Istirahat,
                                          "Çalışan SGK No", "Meslek Kodu"};

// The three party blocks: taxpayer, tax-responsible person, preparer.
void taraflar(SatirYazici& y, const Module_Ortak::BeyannameBilgileri& b) {
  // The opening tags, closing tags, message places and b.Kisiler run in parallel: index 0 is the
  // taxpayer, 1 the tax-responsible person, 2 the preparer. Reordering one of them alone would put
  // a person's data under the wrong tag.
  const QString acilislar[] = {QStringLiteral("<mukellef>"),
                               QStringLiteral("<hsv sifat=\"%1\">").arg(xmlNitelik(b.VergiSorumlusuMetni)),
                               QStringLiteral("<duzenleyen>")};
  const QString kapanislar[] = {QStringLiteral("</mukellef>"), QStringLiteral("</hsv>"), QStringLiteral("</duzenleyen>")};
  const QString yerler[] = {QStringLiteral("Vergi sorumlusu"), QStringLiteral("Vergi sorumlusu (beyanname)"),
                            QStringLiteral("Beyannameyi düzenleyen")};
  for (int i = 0; i < 3; ++i) {
    const Module_Ortak::BeyannameKisisi& k = b.Kisiler[size_t(i)];
    y.satir(acilislar[i], 2);
    // The order of this table is the order of the elements in the file. It holds pointers into
    // `b`, so no strings are copied, and empty fields are skipped, leaving a block with just its
    // two tags if nothing is filled in.
    const std::pair<const char*, const QString*> alanlar[] = {
        {"vergiNo", &k.VERGI_SICIL_NO}, {"soyadi", &k.SOYADI},           {"adi", &k.ADI},
        {"tcKimlikNo", &k.TC_KIMLIK_NO}, {"ticSicilNo", &k.TICARET_SICIL_NO}, {"eposta", &k.EPOSTA_ADRESI},
        {"alanKodu", &k.TELEFON_ALAN_KODU}, {"telNo", &k.TELEFON_NO}};
    for (const auto& [ad, deger] : alanlar)
      if (!deger->isEmpty()) eleman(y, QString::fromLatin1(ad), y.alan(*deger, yerler[i], QString::fromLatin1(ad)), 3);
    y.satir(kapanislar[i], 2);
  }
}

}  // namespace

// Expects a month from 1 to 12; MuhsgkDenetle turns away others beforehand. With the 15-to-14
// month, January has to step back a year as well: month 1 of 2024 gives m = 12, y = 2023 and the
// days 15.12.2023 to 14.01.2024. Without it, m and y equal M and Y, and the period is the whole
// calendar month, leap years being left to AyinSonGunu.
MuhsgkDonemi MuhsgkDonemiBul(int ay, int yil, bool sgk15_14) {
  MuhsgkDonemi d;
  d.M = ay;
  d.Y = yil;
  if (sgk15_14) {
    d.m = ay == 1 ? 12 : ay - 1;
    d.y = ay == 1 ? yil - 1 : yil;
    d.baslangic = QDate(d.y, d.m, 15);
    d.bitis = QDate(yil, ay, 14);
  } else {
    d.m = ay;
    d.y = yil;
    d.baslangic = QDate(yil, ay, 1);
    d.bitis = QDate(yil, ay, Module_Ortak::AyinSonGunu(yil, ay));
  }
  return d;
}

// Used by the check as well as for the folder and the file name, so all three agree on one key. It
// is empty when both numbers are missing, which MuhsgkDenetle reports before a path is built.
QString MukellefAnahtari(const Module_Ortak::BeyannameBilgileri& b) {
  const Module_Ortak::BeyannameKisisi& m = b.Kisiler[0];
  return m.TC_KIMLIK_NO.isEmpty() ? m.VERGI_SICIL_NO : m.TC_KIMLIK_NO;
}

// Returns the first refusal it meets, or nullopt when the file may be written. It changes nothing
// on disk. The cheap setting checks come before the walk through the grid, so a user with several
// mistakes is shown them one at a time.
std::optional<DosyaReddi> MuhsgkDenetle(const Module_Ortak::BeyannameBilgileri& b, int ay, bool xml,
                                        bool klasoruOlustur, const mvx::grid::Sheet& g, int sicilSutunu,
                                        int kurumSutunu) {
  // Months outside the calendar stand for difference periods, for which no declaration period can
  // be computed.
  if (ay < 1 || ay > 12) return DosyaReddi{kFarkDonemiMesaji};
  if (xml) {
    if (b.DataYolu.trimmed().isEmpty()) return DosyaReddi{QStringLiteral("Lütfen Beyanname Programının Yerini Giriniz.")};
    // Skipped when the folder may be created, because mkpath in MuhsgkXmlYolu makes missing parent
    // folders too.
    if (!klasoruOlustur && !QFileInfo(b.DataYolu.trimmed()).isDir())
      return DosyaReddi{QStringLiteral("Beyanname programının klasörü bulunamadı: %1")
                            .arg(QDir::toNativeSeparators(b.DataYolu.trimmed()))};
    const QString anahtar = MukellefAnahtari(b);
    // Asked before the general test below so that the user learns both numbers are missing, and
    // not merely that a value is empty.
    if (anahtar.isEmpty())
      return DosyaReddi{QStringLiteral("Vergi sorumlusunun T.C. kimlik numarası da vergi numarası da girilmemiş. "
                                       "Lütfen \"E-Beyanname Kurum Bilgileri\"nden giriniz.")};
    const std::pair<QString, QString> adlar[] = {{QStringLiteral("Vergi sorumlusunun kimlik ya da vergi numarası"), anahtar},
                                                 {QStringLiteral("Vergi dairesi kodu"), b.VergiDairesiKodu},
                                                 {QStringLiteral("Beyanname kodu"), b.BeyannameKodu},
                                                 {QStringLiteral("Beyanname programının sürüm numarası"), b.EbynVersiyonNo}};
    // These four values make up the file name, and the key also names the folder, hence the strict
    // character test. Both texts are put in by a single arg call, so a "%1" inside the refused
    // value is not taken for a placeholder.
    for (const auto& [ad, deger] : adlar)
      if (!guvenliDeger(deger))
        return DosyaReddi{QStringLiteral("%1 boş olamaz ve yalnızca harf, rakam ve nokta içerebilir: \"%2\". Lütfen "
                                         "\"E-Beyanname Kurum Bilgileri\"nden düzeltiniz.")
                              .arg(ad, deger)};
  } else if (b.VergiDairesiKodu.trimmed().isEmpty()) {
    // The text file's name uses none of these settings, so the strict name test is not applied; a
    // tax office code that is not blank is enough.
    return DosyaReddi{QStringLiteral("Vergi dairesi kodu girilmemiş. Lütfen \"E-Beyanname Kurum Bilgileri\"nden giriniz.")};
  }
  // Static, so the pattern is compiled once and reused for each row and later call.
  static const QRegularExpression yirmiAltiHane(QStringLiteral("^[0-9]{26}$"));
  // Grid rows count from 1. An empty number passes: the XML then leaves out the workplace
  // elements, and the text file fills those columns with blanks. A number of any other length
  // would shift the parts the writers cut out.
  for (int r = 1; r <= g.maxRows(); ++r) {
    const QString sicil = hucreMetni(g, r, sicilSutunu);
    if (!sicil.isEmpty() && !yirmiAltiHane.match(sicil).hasMatch())
      return DosyaReddi{QStringLiteral("%1 numaralı kurumun SGK işyeri sicil numarası 26 haneli olmalıdır: \"%2\". "
                                       "Lütfen sabit bilgilerden düzeltiniz.")
                            .arg(hucreMetni(g, r, kurumSutunu), sicil)};
  }
  return std::nullopt;
}

// Not a pure lookup: it creates the folder, so call it when the file is really going to be written
// and after MuhsgkDenetle has accepted the settings.
QString MuhsgkXmlYolu(const Module_Ortak::BeyannameBilgileri& b, const QDate& baslangic, const QDate& bitis) {
  const QString anahtar = MukellefAnahtari(b);
  const QString klasor = QDir(b.DataYolu.trimmed()).filePath(QStringLiteral("beyannameler/") + anahtar);
  // mkpath also succeeds when the folder already exists, so a second export for the same taxpayer
  // does not fail here.
  if (!QDir().mkpath(klasor))
    throw IsHatasi(QStringLiteral("%1 klasörü oluşturulamadı.").arg(QDir::toNativeSeparators(klasor)), kMuhsgkRutini);
  // All six parts go into one arg call, which replaces them in a single pass. For March 2024 as a
  // calendar month the name ends in 01032024-31032024.xml.
  return QDir(klasor).filePath(QStringLiteral("%1_%2_%3_%4_%5-%6.xml")
                                   .arg(b.VergiDairesiKodu, anahtar, b.BeyannameKodu, b.EbynVersiyonNo,
                                        gunAyYil(baslangic), gunAyYil(bitis)));
}

namespace {

// The whole MUHSGK file of either screen: everything but the person blocks, which `kisiler` writes.
QByteArray beyannameYaz(const Module_Ortak::BeyannameBilgileri& b, const QString& donemYili, const QString& donemAyi,
                        bool birlesik, const std::function<void(SatirYazici&, const QString&)>& kisiler) {
  // Must match the encoding named in the XML declaration below; changing one without the other
  // makes Turkish letters unreadable to the importing program.
  SatirYazici y(Kodlama::Iso8859_9);

  const QString ayarlar = QStringLiteral("E-Beyanname bilgileri");
  // Fills the kodVer attribute and the schema file name alike: code "X" with version "1" gives
  // "X_1" and "X_1.xsd".
  const QString kodVer = y.alan(b.BeyannameKodu + u'_' + b.EbynVersiyonNo, ayarlar, QStringLiteral("Beyanname kodu"));
  y.satir(QStringLiteral("<?xml version=\"1.0\" encoding=\"iSO-8859-9\"?>"));
  y.satir(QStringLiteral("<beyanname kodVer=\"%1\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                         "xsi:noNamespaceSchemaLocation=\"%1.xsd\">")
              .arg(xmlNitelik(kodVer)));
  y.satir(QStringLiteral("<genel>"), 1);
  y.satir(QStringLiteral("<idari>"), 2);
  eleman(y, QStringLiteral("vdKodu"), y.alan(b.VergiDairesiKodu, ayarlar, QStringLiteral("Vergi dairesi kodu")), 3);
  y.satir(QStringLiteral("<donem>"), 3);
  eleman(y, QStringLiteral("tip"), y.alan(b.DonemTipiMetni, ayarlar, QStringLiteral("Dönem tipi")), 4);
  eleman(y, QStringLiteral("yil"), donemYili, 4);
  eleman(y, QStringLiteral("ay"), donemAyi, 4);
  y.satir(QStringLiteral("</donem>"), 3);
  y.satir(QStringLiteral("</idari>"), 2);
  taraflar(y, b);
  y.satir(QStringLiteral("</genel>"), 1);
  y.satir(QStringLiteral("<ozel>"), 1);
  const QString subeNo = y.alan(b.SubeNo, ayarlar, QStringLiteral("Şube no"));
  if (!subeNo.isEmpty()) eleman(y, QStringLiteral("subeNo"), subeNo, 2);
  eleman(y, QStringLiteral("beyanimVarYok"), QString::number(b.SonrakiAyBeyanVar), 2);

  // Index 0 holds the totals, 1 the minimum-wage group and 2 the other employees. They are written
  // as they arrive and never added up or compared here, so the listing that fills them must keep 0
  // equal to the sum of 1 and 2.
  const auto& t = b.Toplamlar;
  // With no gross pay the whole tax part is dropped, while the insured persons and the workplace
  // attachment below are still written.
  if (t[0].BrutUcret > Para()) {
    y.satir(QStringLiteral("<matrahBildirimleri>"), 2);
    const auto bildirim = [&](const char* kod, const Para& gayrisafi, const Para& kesinti) {
      y.satir(QStringLiteral("<matrahBildirimi>"), 3);
      eleman(y, QStringLiteral("turKodu"), QString::fromLatin1(kod), 4);
      eleman(y, QStringLiteral("gayrisafiTutar"), noktaliTutar(gayrisafi), 4);
      eleman(y, QStringLiteral("kesintiTutari"), noktaliTutar(kesinti), 4);
      y.satir(QStringLiteral("</matrahBildirimi>"), 3);
    };
    // The tax in the totals is what remains after the minimum living allowance, so the allowance
    // is added back to get the tax withheld. A group without gross pay gets no entry.
    if (t[1].BrutUcret > Para()) bildirim("011", t[1].BrutUcret, t[1].GelirVergisi + t[1].AsgariGecimIndirimi);
    if (t[2].BrutUcret > Para()) bildirim("012", t[2].BrutUcret, t[2].GelirVergisi + t[2].AsgariGecimIndirimi);
    // Pairs the overall gross pay with the stamp tax and, unlike the two entries above, has no
    // condition of its own.
    bildirim("302", t[0].BrutUcret, t[0].DamgaVergisi);
    y.satir(QStringLiteral("</matrahBildirimleri>"), 2);
    // Accrued tax before the allowance is set off. With GelirVergisi 800 and AsgariGecimIndirimi
    // 200 this is 1000; the file then shows 1000 accrued, 200 set off and 800 payable, so the
    // three figures agree.
    const Para tahakkuk = t[0].GelirVergisi + t[0].AsgariGecimIndirimi;
    eleman(y, QStringLiteral("toplamGayrisafiTutar"), noktaliTutar(t[0].BrutUcret), 2);
    eleman(y, QStringLiteral("toplamKesintiTutari"), noktaliTutar(tahakkuk), 2);
    eleman(y, QStringLiteral("terkinSonrasiTutar"), noktaliTutar(tahakkuk), 2);
    y.satir(QStringLiteral("<mahsuplar>"), 2);
    eleman(y, QStringLiteral("gelirVergisi"), noktaliTutar(t[0].AsgariGecimIndirimi), 3);
    eleman(y, QStringLiteral("mahsupToplami"), noktaliTutar(t[0].AsgariGecimIndirimi), 3);
    y.satir(QStringLiteral("</mahsuplar>"), 2);
    y.satir(QStringLiteral("<damgaVergileri>"), 2);
    eleman(y, QStringLiteral("tevkifatDamgaVergisi"), noktaliTutar(t[0].DamgaVergisi), 3);
    y.satir(QStringLiteral("</damgaVergileri>"), 2);
    // The combined screen reports head counts alone; the other screen gives each group its tax
    // base, exemptions and deductions. If nobody is counted, neither form is written.
    if (t[0].KisiSayisi > 0 && birlesik) {
      y.satir(QStringLiteral("<calisanIsciler>"), 2);
      if (t[1].KisiSayisi > 0) eleman(y, QStringLiteral("asgariUcretli"), QString::number(t[1].KisiSayisi), 3);
      if (t[2].KisiSayisi > 0) eleman(y, QStringLiteral("digerUcretli"), QString::number(t[2].KisiSayisi), 3);
      eleman(y, QStringLiteral("toplam"), QString::number(t[0].KisiSayisi), 3);
      y.satir(QStringLiteral("</calisanIsciler>"), 2);
    } else if (t[0].KisiSayisi > 0) {
      y.satir(QStringLiteral("<calisanIsciler>"), 2);
      y.satir(QStringLiteral("<calisanBilgileri>"), 3);
      for (int grup : {1, 2}) {
        const Module_Ortak::BeyannameToplami& s = t[size_t(grup)];
        // An empty group is left out entirely. The groups have no wrapper of their own, so the
        // calisanBilgisi code written first is what marks where each one starts.
        if (s.KisiSayisi <= 0) continue;
        eleman(y, QStringLiteral("calisanBilgisi"), grup == 1 ? QStringLiteral("000") : QStringLiteral("001"), 4);
        eleman(y, QStringLiteral("toplamCalisan"), QString::number(s.KisiSayisi), 4);
        eleman(y, QStringLiteral("gelirVergisiMatrahi"), noktaliTutar(s.GelirVergisiMatrahi), 4);
        eleman(y, QStringLiteral("auIstisnaGV"), noktaliTutar(s.GelirVergisiIstisnasi), 4);
        eleman(y, QStringLiteral("gelirVergisiKesintisi"), noktaliTutar(s.GelirVergisi), 4);
        eleman(y, QStringLiteral("auIstisnaDV"), noktaliTutar(s.DamgaVergisiIstisnasi), 4);
        eleman(y, QStringLiteral("damgaVergisiKesintisi"), noktaliTutar(s.DamgaVergisi), 4);
      }
      y.satir(QStringLiteral("</calisanBilgileri>"), 3);
      y.satir(QStringLiteral("</calisanIsciler>"), 2);
    }
    eleman(y, QStringLiteral("matrah"), noktaliTutar(t[0].BrutUcret), 2);
    eleman(y, QStringLiteral("tahakkukEden"), noktaliTutar(tahakkuk), 2);
    eleman(y, QStringLiteral("mahsup"), noktaliTutar(t[0].AsgariGecimIndirimi), 2);
    eleman(y, QStringLiteral("odenecek"), noktaliTutar(t[0].GelirVergisi), 2);
    eleman(y, QStringLiteral("iadeEdilecek"), QStringLiteral("0.00"), 2);
    eleman(y, QStringLiteral("odenecekDamgaVergisi"), noktaliTutar(t[0].DamgaVergisi), 2);
  }

  y.satir(QStringLiteral("<sgkBildirgeleri>"), 2);
  y.satir(QStringLiteral("<sgkCalisanBilgileri>"), 3);
  // The accrual reason is read once here and handed to the callback, which repeats it for each
  // person. The callback has to leave its blocks closed, because the list's closing tag follows at
  // once. A grid without rows gives an empty list, not a missing one.
  kisiler(y, y.alan(b.TahakkukNedeni, ayarlar, QStringLiteral("Tahakkuk nedeni")));
  y.satir(QStringLiteral("</sgkCalisanBilgileri>"), 3);
  y.satir(QStringLiteral("</sgkBildirgeleri>"), 2);

  y.satir(QStringLiteral("<ekler>"), 2);
  y.satir(QStringLiteral("<isyeriCalisanSGKBilgileri>"), 3);
  y.satir(QStringLiteral("<calisanlarinIsyeriBilgileri>"), 4);
  y.satir(QStringLiteral("<calisanlarinIsyeriBilgisi>"), 5);
  eleman(y, QStringLiteral("isyeriTur"), QStringLiteral("1"), 6);
  if (!subeNo.isEmpty()) eleman(y, QStringLiteral("isyeriKod"), subeNo, 6);
  const Module_Ortak::BeyannameKisisi& mukellef = b.Kisiler[0];
  if (!mukellef.TICARET_SICIL_NO.isEmpty()) eleman(y, QStringLiteral("ticaretSicilNo"), mukellef.TICARET_SICIL_NO, 6);
  eleman(y, QStringLiteral("ticaretSicilMudurluk"), QStringLiteral("9999"), 6);
  const QString nace = y.alan(b.NaceFaaliyetKodu, ayarlar, QStringLiteral("Nace faaliyet kodu"));
  if (!nace.isEmpty()) eleman(y, QStringLiteral("isyeriFaaliyetKod"), nace, 6);
  // Trimming removes the joining space when just one of the two names is filled in.
  if (!mukellef.SOYADI.isEmpty() || !mukellef.ADI.isEmpty())
    eleman(y, QStringLiteral("isyeriAdi"), (mukellef.SOYADI + u' ' + mukellef.ADI).trimmed(), 6);
  eleman(y, QStringLiteral("isyeriAdresNo"), QStringLiteral("0000000000"), 6);
  eleman(y, QStringLiteral("isyeriMulkiyetDurum"), QStringLiteral("2"), 6);
  y.satir(QStringLiteral("</calisanlarinIsyeriBilgisi>"), 5);
  y.satir(QStringLiteral("</calisanlarinIsyeriBilgileri>"), 4);
  y.satir(QStringLiteral("</isyeriCalisanSGKBilgileri>"), 3);
  y.satir(QStringLiteral("</ekler>"), 2);
  y.satir(QStringLiteral("</ozel>"), 1);
  y.satir(QStringLiteral("</beyanname>"));
  return y.bytes();
}


}  // namespace

// Supplies the period and the row loop; beyannameYaz does the rest and runs the loop before it
// returns, so capturing the locals by reference is sound.
QByteArray MuhsgkXmlOlustur(const mvx::grid::Sheet& g, const Module_Ortak::BeyannameBilgileri& b,
                            const MuhsgkBilgileri& m) {
  const MuhsgkDonemi d = MuhsgkDonemiBul(m.ay, m.yil, m.sgk15_14);
  // oncekiAy picks the month in which the period begins. That differs from the chosen month only
  // when the insurance month starts on the 15th: for month 1 of 2024 it gives 2023 and 12,
  // otherwise 2024 and 01.
  const QString yil = m.oncekiAy ? QString::number(d.y) : QString::number(m.yil);
  const QString ay = m.oncekiAy ? QString::number(d.m) : ikiHane(d.M);
  return beyannameYaz(b, yil, ay, false, [&](SatirYazici& y, const QString& tahakkukNedeni) {
    for (int r = 1; r <= g.maxRows(); ++r) {
      const auto kim = [&] { return kisiAdi(g, r, Sutun::Adi, Sutun::Soyadi); };
      const auto metin = [&](int c, const QString& ad) { return y.alan(hucreMetni(g, r, c), kim, ad); };
      const auto tutar = [&](int c) { return noktaliTutar(hucreTutari(g, r, c)); };
      calisaniYaz(y, g, r, kim, kMuhsgkSutunlari, m.bildirgeTipi);
      if (!tahakkukNedeni.isEmpty()) eleman(y, QStringLiteral("tahakkukNeden"), tahakkukNedeni, 4);
      // The service month follows the same choice as the header's period, here with two digits in
      // both cases.
      eleman(y, QStringLiteral("hizmetAy"), ikiHane(m.oncekiAy ? d.m : d.M), 4);
      eleman(y, QStringLiteral("hizmetYil"), QString::number(m.oncekiAy ? d.y : d.Y), 4);
      eleman(y, QStringLiteral("gvMuafMi"), QStringLiteral("2"), 4);
      // The tax base appears only above zero, whereas the calculated tax, the exemptions and the
      // deductions below are written even as zero.
      if (hucreTutari(g, r, Sutun::GvMatrahi) > Para()) eleman(y, QStringLiteral("ilgiliDonemGvMatrah"), tutar(Sutun::GvMatrahi), 4);
      const QString sakatlik = metin(Sutun::SakatlikDerecesi, QStringLiteral("Sakatlık Derecesi"));
      // Just the first character of the disability text is sent, and nothing at all when the cell
      // is empty.
      if (!sakatlik.isEmpty()) eleman(y, QStringLiteral("gvEngellilikOran"), sakatlik.left(1), 4);
      eleman(y, QStringLiteral("hgv"), tutar(Sutun::HesaplananGv), 4);
      eleman(y, QStringLiteral("aUIstisnaGV"), tutar(Sutun::GvIstisnasi), 4);
      eleman(y, QStringLiteral("gvKesinti"), tutar(Sutun::GelirVergisi), 4);
      eleman(y, QStringLiteral("aUIstisnaDV"), tutar(Sutun::DvIstisnasi), 4);
      eleman(y, QStringLiteral("damgaVKesinti"), tutar(Sutun::DamgaVergisi), 4);
      // Closes the block that calisaniYaz opened for this row.
      y.satir(QStringLiteral("</sgkCalisanBilgisi>"), 3);
    }
  });
}

QByteArray BirlesikXmlOlustur(const mvx::grid::Sheet& g, const Module_Ortak::BeyannameBilgileri& b,
                              const BirlesikYaziBilgileri& m) {
  // The period is either the one the start date falls in or the chosen month: a start of
  // 15.12.2023 gives 2023 and 12. The month is written without a leading zero either way.
  const QString yil = QString::number(m.beyannameDonemi ? m.baslangic.year() : m.yil);
  const QString ay = QString::number(m.beyannameDonemi ? m.baslangic.month() : m.ay);
  return beyannameYaz(b, yil, ay, true, [&](SatirYazici& y, const QString& tahakkukNedeni) {
    for (int r = 1; r <= g.maxRows(); ++r) {
      const auto kim = [&] { return kisiAdi(g, r, Detay::Adi, Detay::Soyadi); };
      const auto metin = [&](int c, const QString& ad) { return y.alan(hucreMetni(g, r, c), kim, ad); };
      const auto tutar = [&](int c) { return noktaliTutar(hucreTutari(g, r, c)); };
      calisaniYaz(y, g, r, kim, kBirlesikSutunlari, m.belgeMahiyeti);
      if (!tahakkukNedeni.isEmpty()) eleman(y, QStringLiteral("tahakkukNeden"), tahakkukNedeni, 4);
      // Month and year of service come from the row itself, not from the declaration's period, so
      // rows of one file may carry different months.
      eleman(y, QStringLiteral("hizmetAy"), y.alan(g.text(r, Detay::HizmetAy), kim, QStringLiteral("Hizmet Ay")), 4);
      eleman(y, QStringLiteral("hizmetYil"), y.alan(g.text(r, Detay::HizmetYil), kim, QStringLiteral("Hizmet Yıl")), 4);
      // An exact match with the student type gives "1", any other type or an empty cell "2"; the
      // SGK screen's file has a fixed "2" here.
      eleman(y, QStringLiteral("gvMuafMi"),
             metin(Detay::CalisanTuru, QStringLiteral("Çalışan Türü")) == u"Öğrenci" ? QStringLiteral("1") : QStringLiteral("2"), 4);
      if (hucreTutari(g, r, Detay::Agi) > Para()) eleman(y, QStringLiteral("agi"), tutar(Detay::Agi), 4);
      if (hucreTutari(g, r, Detay::GvMatrahi) > Para())
        eleman(y, QStringLiteral("ilgiliDonemGvMatrah"), tutar(Detay::GvMatrahi), 4);
      const QString engellilik = metin(Detay::Engellilik, QStringLiteral("Engellik Oranı"));
      if (!engellilik.isEmpty()) eleman(y, QStringLiteral("gvEngellilikOran"), engellilik.left(1), 4);
      // Left out at zero, unlike in the other screen's file. The calculated tax, the exemptions
      // and the stamp tax are not written per person here.
      if (hucreTutari(g, r, Detay::GelirVergisi) > Para()) eleman(y, QStringLiteral("gvKesinti"), tutar(Detay::GelirVergisi), 4);
      y.satir(QStringLiteral("</sgkCalisanBilgisi>"), 3);
    }
  });
}

// Merely words the message and does not look at the disk, so show it after the file has been
// saved. The path is given the platform's own separators for display.
QString MuhsgkXmlTamamMesaji(const QString& yol) {
  return QDir::toNativeSeparators(yol) + QStringLiteral(" İsimli XML Dosya Hazırlama İşlemi Tamamlandı.");
}

// Month 3 gives EBYANNAME_EXCEL_03.TXT. The name holds no year, so the same month of another year
// leads to the same path.
QString MuhsgkTxtYolu(const QString& programYolu, int ay) {
  return QDir(programYolu).filePath(QStringLiteral("EBYANNAME_EXCEL_%1.TXT").arg(ikiHane(ay)));
}

// Writes one line per grid row and no heading line. It takes the same cells as the XML but gives
// words where the XML gives codes, for example "Asıl" for "A" and "Evet" for "2".
QByteArray MuhsgkTxtOlustur(const mvx::grid::Sheet& g, const Module_Ortak::BeyannameBilgileri& b,
                            const MuhsgkBilgileri& m) {
  using namespace MODULE_BORDRO_3308;
  const MuhsgkDonemi d = MuhsgkDonemiBul(m.ay, m.yil, m.sgk15_14);
  SatirYazici y(Kodlama::Cp1254);
  static const QString mahiyetler[] = {QStringLiteral("Asıl"), QStringLiteral("Ek"), QStringLiteral("İptal")};
  // A kind outside 0 to 2 gives an empty first column; the column itself must stay so that the
  // others keep their places.
  const QString mahiyet = m.bildirgeTipi >= 0 && m.bildirgeTipi <= 2 ? mahiyetler[m.bildirgeTipi] : QString();
  const QString tahakkuk = b.TahakkukNedeni.isEmpty() ? QString() : TahakkukNedeniMetni(b.TahakkukNedeni);
  for (int r = 1; r <= g.maxRows(); ++r) {
    const QString kim = kisiAdi(g, r, Sutun::Adi, Sutun::Soyadi);
    const auto metin = [&](int c, const QString& ad) { return y.alan(hucreMetni(g, r, c), kim, ad); };
    const auto hamMetin = [&](int c, const QString& ad) { return y.alan(g.text(r, c), kim, ad); };
    QString sicil = metin(Sutun::KurumSicilNo, QStringLiteral("Kurum SGK Sicil No"));
    // Blanks stand in for a missing number so that each part cut out below has its full width:
    // mid(9, 7) gives seven spaces. The last part ends at offset 25, well inside the 32.
    if (sicil.isEmpty()) sicil = QString(32, u' ');
    const QString giris = metin(Sutun::Giris, QStringLiteral("İşe Giriş Tarihi"));
    const QString cikis = metin(Sutun::Cikis, QStringLiteral("İşten Çıkış Tarihi"));
    const QString cikisNedeni = metin(Sutun::IstenCikisNedeni, QStringLiteral("İşten Çıkış Nedeni"));
    const QString eksikNedeni = metin(Sutun::EksikGunNedeni, QStringLiteral("Eksik Gün Nedeni"));
    const Para eksik = hucreTutari(g, r, Sutun::EksikGun);
    const QString sakatlik = metin(Sutun::SakatlikDerecesi, QStringLiteral("Sakatlık Derecesi"));
    // Position is the only thing that identifies a value here, so the order of these 36 entries is
    // the file's format. Where the XML drops an element, this list keeps an empty string. The
    // workplace parts use the same offsets as calisaniYaz, and a change to one belongs in the
    // other. The year is padded to four digits.
    const QStringList alanlar{
        mahiyet,
        BelgeTuruMetni(metin(Sutun::BelgeTuru, QStringLiteral("Belge Türü"))),
        QStringLiteral("Kanun türü yoktur"),
        sicil.mid(5, 2),
        sicil.mid(7, 2),
        sicil.mid(9, 7),
        sicil.mid(16, 3),
        sicil.mid(23, 3),
        hamMetin(Sutun::SgkSicilNo, QStringLiteral("SGK Sicil No")),
        metin(Sutun::TcKimlikNo, QStringLiteral("TC Kimlik No")).left(11),
        metin(Sutun::Adi, QStringLiteral("Adı")).left(18),
        metin(Sutun::Soyadi, QStringLiteral("Soyadı")).left(18),
        QString::number(hucreTutari(g, r, Sutun::SgkGun).toLongBankers()),
        QStringLiteral("0"),
        TutarMetni(QVariant::fromValue(hucreTutari(g, r, Sutun::Pek))),
        QString(),
        giris.isEmpty() ? QString() : giris.mid(0, 2),
        giris.isEmpty() ? QString() : giris.mid(3, 2),
        cikis.isEmpty() ? QString() : cikis.mid(0, 2),
        cikis.isEmpty() ? QString() : cikis.mid(3, 2),
        cikisNedeni.isEmpty() ? QString() : IstenCikisNedeniMetni(cikisNedeni.left(2)).trimmed(),
        eksik > Para() ? QString::number(eksik.toLongBankers()) : QString(),
        eksikNedeni.isEmpty() ? QString() : EksikGunNedeniMetni(eksikNedeni.left(2)).trimmed(),
        hamMetin(Sutun::MeslekKodu, QStringLiteral("İşkur Meslek Kodu")),
        metin(Sutun::Istirahat, QStringLiteral("Istırahat Sürelerinde Çalışmadı")).startsWith(u'E') ? QStringLiteral("Evet")
                                                                                                : QStringLiteral("Hayır"),
        tahakkuk,
        ikiHane(m.oncekiAy ? d.m : d.M),
        QStringLiteral("%1").arg(m.oncekiAy ? d.y : d.Y, 4, 10, QLatin1Char('0')),
        QStringLiteral("Hayır"),
        tutarMetni(hucreTutari(g, r, Sutun::GvMatrahi)),
        sakatlik.left(1),
        TutarMetni(QVariant::fromValue(hucreTutari(g, r, Sutun::HesaplananGv))),
        TutarMetni(QVariant::fromValue(hucreTutari(g, r, Sutun::GvIstisnasi))),
        TutarMetni(QVariant::fromValue(hucreTutari(g, r, Sutun::GelirVergisi))),
        TutarMetni(QVariant::fromValue(hucreTutari(g, r, Sutun::DvIstisnasi))),
        TutarMetni(QVariant::fromValue(hucreTutari(g, r, Sutun::DamgaVergisi))),
    };
    // Joining keeps the tab next to an empty entry, so each line has 35 tabs whatever the row
    // lacks.
    y.satir(alanlar.join(u'\t'));
  }
  return y.bytes();
}

QString MuhsgkTxtTamamMesaji(const QString& yol) {
  return QDir::toNativeSeparators(yol) +
         QStringLiteral("\r\n İSİMLİ TXT DOSYASI HAZIRLANMIŞTIR.\r\n\r\n Beyanname Programından (ebyn Programı)\r\n "
                        "Excel'den Aktarım İşlemini Yapabilirsiniz.");
}

}  // namespace Bildirge
