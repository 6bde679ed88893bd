/*
 * Turns numbers, dates and amounts into Turkish texts and holds some general string helpers.
 * Month, weekday, nationality and personnel-kind names are read from fixed tables by position, so
 * the order of the rows is part of the result; AyNumarasi goes the other way, from a name to its
 * number. An amount passes through TutarYaziyla, which formats it, takes the digits before or
 * after the comma and hands them to sayiYaziyla; the overloads given a year first fetch the unit
 * names from CalismaDonemi. The code keeps no changing state of its own, and unusable input mostly
 * gives an empty, default or unchanged text instead of an error.
 */
#include "common/Metinler.h"


#include "common/CalismaDonemi.h"
#include "platform/text/Turkish.h"

namespace {

// Indexed by ay - 1, so month 13 reads entry 12, "FARK 1". The numbers in kAyNumaralari must stay
// in step with this order.
const char16_t* const kAyAdlari[22] = {
    u"OCAK",   u"ŞUBAT",  u"MART",   u"NİSAN",  u"MAYIS",  u"HAZİRAN", u"TEMMUZ", u"AĞUSTOS",
    u"EYLÜL",  u"EKİM",   u"KASIM",  u"ARALIK", u"FARK 1", u"FARK 2",  u"FARK 3", u"FARK 4",
    u"FARK 5", u"FARK 6", u"FARK 7", u"FARK 8", u"FARK 9", u"FARK 10"};

struct AyEslesmesi {
  const char16_t* ad;
  const char* numara;
};
// Names are compared after upperTr, which turns i into İ and ı into I. The second spellings catch
// names typed without Turkish letters: "Mayis" becomes "MAYİS" and still finds "05".
const AyEslesmesi kAyNumaralari[] = {
    {u"OCAK", "01"},    {u"ŞUBAT", "02"},   {u"SUBAT", "02"},   {u"MART", "03"},
    {u"NİSAN", "04"},   {u"NISAN", "04"},   {u"MAYIS", "05"},   {u"MAYİS", "05"},
    {u"HAZİRAN", "06"}, {u"HAZIRAN", "06"}, {u"TEMMUZ", "07"},  {u"AĞUSTOS", "08"},
    {u"AGUSTOS", "08"}, {u"EYLÜL", "09"},   {u"EYLUL", "09"},   {u"EKİM", "10"},
    {u"EKIM", "10"},    {u"KASIM", "11"},   {u"KASİM", "11"},   {u"ARALIK", "12"},
    {u"ARALİK", "12"},  {u"FARK 1", "13"},  {u"FARK 2", "14"},  {u"FARK 3", "15"},
    {u"FARK 4", "16"},  {u"FARK 5", "17"},  {u"FARK 6", "18"},  {u"FARK 7", "19"},
    {u"FARK 8", "20"},  {u"FARK 9", "21"},  {u"FARK 10", "22"}};

// Rows from Sunday; columns: style 1, style 2, any other style.
const char16_t* const kGunAdlari[7][3] = {
    {u"Pzr", u"pz", u"Pazar"},  {u"Pzt", u"pt", u"Pazartesi"}, {u"Salı", u"sl", u"Salı"},
    {u"Çrş", u"çr", u"Çarşamba"}, {u"Prş", u"pe", u"Perşembe"}, {u"Cuma", u"cu", u"Cuma"},
    {u"Cts", u"cm", u"Cumartesi"}};

// The position is the nationality code: UyrukAdi("5") reads entry 5, "IQ-IRAK". Inserting or
// sorting entries would change the meaning of existing codes.
const char16_t* const kUyruklar[17] = {
    u"TC-TÜRKİYE",     u"SY-SURİYE",       u"KK-K.K.T.C.",          u"XY-CIFT UYRUK",
    u"GR-YUNANİSTAN",  u"IQ-IRAK",         u"IR-İRAN",              u"YE-YEMEN",
    u"AZ-AZERBEYCAN-NAHÇI.", u"KG-KIRGIZİSTAN", u"UZ-ÖZBEKİSTAN",  u"TM-TÜRKMENİSTAN",
    u"KZ-KAZAKİSTAN",  u"AF-AFGANİSTAN",   u"LB-LÜBNAN",            u"MD-MOLDAVYA",
    u"JO-ÜRDÜN"};

// The position is the personnel kind's number, and PersonelTuruAdi checks against the literal 13,
// so a new kind goes at the end and that bound changes with it.
const char16_t* const kPersonelTurleri[13] = {
    u"Normal Memur",
    u"Ücretli Memur (Sadece EkDers)",
    u"Ücretli Personel (Normal SSK)",
    u"Ücretli Personel (Emekli SSK)",
    u"Sözleşmeli Memur (Sağlık Bakanlığı)",
    u"Sözleşmeli Personel (Normal SSK)",
    u"Sözleşmeli Personel (Emekli SSK)",
    u"Sözleşmeli Personel (Geçici-SSK)",
    u"Sözleşmeli Memur (Diğer)",
    u"Kısmi Zamanlı Geçici Öğretici",
    u"657-4/B Sözleşmeli Personel",
    u"İşkur Geçici Personel",
    u"İşyeri Hekimi ve İş Güvenliği Uzmanı"};

// The three digit tables are indexed by the digit itself. Entry 0 is empty, so a zero digit adds
// nothing, and 100 is plain "YÜZ" without a "BİR" in front.
const char16_t* const kBirler[10] = {u"", u"BİR", u"İKİ", u"ÜÇ", u"DÖRT",
                                     u"BEŞ", u"ALTI", u"YEDİ", u"SEKİZ", u"DOKUZ"};
const char16_t* const kOnlar[10] = {u"", u"ON", u"YİRMİ", u"OTUZ", u"KIRK",
                                    u"ELLİ", u"ALTMIŞ", u"YETMİŞ", u"SEKSEN", u"DOKSAN"};
const char16_t* const kYuzler[10] = {u"", u"YÜZ", u"İKİYÜZ", u"ÜÇYÜZ", u"DÖRTYÜZ",
                                     u"BEŞYÜZ", u"ALTIYÜZ", u"YEDİYÜZ", u"SEKİZYÜZ", u"DOKUZYÜZ"};
// By group number counted from the right, 1-based.
const char16_t* const kGrupAdlari[7] = {u"", u"", u"BİN", u"MİLYON", u"MİLYAR", u"TRİLYON",
                                        u"KATRİLYON"};

QString q(const char16_t* s) { return QString::fromUtf16(s); }

// The number in words, groups of three from the left, no blanks.
QString sayiYaziyla(qint64 deger) {
  // The value must not be negative: a minus sign has no digit value and would index in front of
  // the tables. Zero gives an empty text.
  const QString rakamlar = QString::number(deger);
  // Rounds up, so the leftmost group may be short: 1234567 has 7 digits, giving 3 groups, the
  // first of length 1, and is read as 1, 234, 567.
  const int grupSayisi = int((rakamlar.size() + 2) / 3);
  const int ilkGrupUzunlugu = int(rakamlar.size()) - (grupSayisi - 1) * 3;
  QString sonuc;
  int konum = 0;
  for (int grup = grupSayisi; grup >= 1; --grup) {
    const int uzunluk = grup == grupSayisi ? ilkGrupUzunlugu : 3;
    // Padding the short first group ("12" to "012") lets the three digits be read at fixed places.
    const QString parca = rakamlar.mid(konum, uzunluk).rightJustified(3, u'0');
    konum += uzunluk;
    const int yuz = parca[0].digitValue(), on = parca[1].digitValue(), bir = parca[2].digitValue();
    const int grupDegeri = yuz * 100 + on * 10 + bir;
    sonuc += q(kYuzler[yuz]);
    sonuc += q(kOnlar[on]);
    // One thousand is "BİN", not "BİRBİN"; 1001 is "BİNBİR" and 11000 "ONBİRBİN".
    if (!(grup == 2 && grupDegeri == 1)) sonuc += q(kBirler[bir]);
    // A group of zeros gets no name, so 1000000 is "BİRMİLYON" with no "BİN" after it. The bound
    // keeps the index inside the table, as a 19-digit value makes seven groups.
    if (grupDegeri > 0 && grup < 7) sonuc += q(kGrupAdlari[grup]);
  }
  return sonuc;
}

}  // namespace

namespace Module_Ortak {

QString AyAdiGetir(int ay) {
  if (ay < 1 || ay > 22) return {};
  return q(kAyAdlari[ay - 1]);
}

QString AyMenuBasligi(int ay) {
  static const char16_t* const adlar[12] = {u"Ocak",   u"Şubat",   u"Mart",  u"Nisan", u"Mayıs", u"Haziran",
                                            u"Temmuz", u"Ağustos", u"Eylül", u"Ekim",  u"Kasım", u"Aralık"};
  if (ay >= 1 && ay <= 12) return QString::fromUtf16(adlar[ay - 1]);
  if (ay >= 13 && ay <= 22) return QStringLiteral("Fark %1").arg(ay - 12);
  return {};
}

QString AyNumarasi(const QString& ayAdi) {
  if (ayAdi.isEmpty()) return QStringLiteral("  ");
  const QString buyuk = mvx::text::upperTr(ayAdi);
  for (const auto& e : kAyNumaralari)
    if (buyuk == QStringView(e.ad)) return QString::fromLatin1(e.numara);
  return QStringLiteral("  ");
}

QString GunAdiGetir(const QDate& tarih, int stil) {
  // Needed because Qt gives 0 as the weekday of an invalid date, which would pass for Sunday
  // below.
  if (!tarih.isValid()) return {};
  const int satir = tarih.dayOfWeek() % 7;  // Qt: Monday 1 .. Sunday 7; rows start at Sunday
  const int sutun = stil == 1 ? 0 : stil == 2 ? 1 : 2;
  return q(kGunAdlari[satir][sutun]);
}

int AyinSonGunu(long yil, int ay) {
  // Tries the longest month first and lets the calendar decide: for February 2024, 31 and 30 fail
  // and 29 is returned. The "FARK" months 13 to 22 form no date and give 0.
  for (int gun = 31; gun >= 28; --gun)
    if (QDate::isValid(int(yil), ay, gun)) return gun;
  return 0;
}

QStringList Uyruklar() {
  QStringList liste;
  for (const auto* u : kUyruklar) liste << q(u);
  return liste;
}

QString UyrukAdi(const QString& kod) {
  bool ok = false;
  const int n = kod.trimmed().toInt(&ok);
  // Text that is no number falls back to the first entry, as an out-of-range code does.
  if (!ok || n < 1 || n > 16) return q(kUyruklar[0]);
  return q(kUyruklar[n]);
}

QString PersonelTuruAdi(int tur) { return tur >= 0 && tur < 13 ? q(kPersonelTurleri[tur]) : QString(); }

}  // namespace Module_Ortak

namespace genelmodule {

// Can be fed its own result: "Bordro - OCAK/2024" has its hyphen at 7, left(6) keeps "Bordro", and
// month 2 then gives "Bordro - ŞUBAT/2024".
QString FormCaption(const QString& baslik, int ay, const QString& calismaYili) {
  QString kisim = baslik;
  const qsizetype tire = baslik.indexOf(u'-');
  if (tire >= 0) {
    // The part before the "-", less the blank in front of it. A title that begins with "-"
    // has nothing in front of it: that is the failure case, giving an empty text.
    if (tire == 0) return {};
    kisim = baslik.left(tire - 1);
  }
  return kisim + QStringLiteral(" - ") + Module_Ortak::AyAdiGetir(ay) + u'/' + calismaYili.left(4);
}

}  // namespace genelmodule

namespace Genel_Module_1 {

QString TutarYaziyla(const Para& tutar, bool kurus, bool diyez, const QString& calismaYili) {
  const CalismaDonemi::ParaBirimleri birimler = CalismaDonemi::ParaBirimleriBul(calismaYili);
  return TutarYaziyla(tutar, kurus, diyez, birimler.para, birimler.kurus);
}

QString TutarYaziylaDiyezli(const Para& tutar, const QString& calismaYili) {
  const CalismaDonemi::ParaBirimleri birimler = CalismaDonemi::ParaBirimleriBul(calismaYili);
  return TutarYaziylaDiyezli(tutar, birimler.para, birimler.kurus);
}

// Each part drops out with its signs and unit when it is zero, so 0,50 gives just the kuruş part,
// "#ELLİ#" and its unit.
QString TutarYaziylaDiyezli(const Para& tutar, const QString& paraBirimi, const QString& kurusBirimi) {
  return TutarYaziyla(tutar, false, true, paraBirimi, kurusBirimi) +
         TutarYaziyla(tutar, true, true, paraBirimi, kurusBirimi);
}

QString TutarYaziyla(const Para& tutar, bool kurus, bool diyez, const QString& paraBirimi, const QString& kurusBirimi) {
  // Both parts are cut from this one text. It must carry no thousands separators, since toLongLong
  // gives 0 for "1.234".
  const QString metin = tutar.toRegionalText(2, false);  // the mask "0.00"
  const qsizetype virgul = metin.indexOf(u',');
  qint64 deger = 0;
  if (kurus) {
    if (virgul < 0 || metin.size() - virgul - 1 < 2) return {};
    // In "1234,56" the comma is at 4 and the two characters from 5 give 56; "05" gives 5, written
    // "BEŞ".
    deger = metin.mid(virgul + 1, 2).toLongLong();
  } else {
    deger = virgul >= 1 ? metin.left(virgul).toLongLong() : tutar.wholePart();
  }
  // This also keeps negative values away from the table lookups of sayiYaziyla.
  if (deger <= 0) return {};  // amounts here are never negative; a minus is never written
  QString sonuc = sayiYaziyla(deger);
  if (diyez) sonuc = u'#' + sonuc + u'#';
  if (!sonuc.isEmpty()) sonuc += kurus ? kurusBirimi : paraBirimi;
  return sonuc;
}

}  // namespace Genel_Module_1

namespace INFRA {

QString UpperTr(const QString& deger) { return mvx::text::upperTr(deger); }

QString Replaceit(const QString& metin, const QString& aranan, const QString& yeni) {
  if (aranan.isEmpty()) return metin;
  const qsizetype konum = metin.indexOf(aranan);
  if (konum < 0) return metin;
  QString sonuc = metin;
  // The shorter length wins, so writing never leaves the match: "bc" with "xyz" in "abcabc" gives
  // "axyabc", and with "x" gives "axcabc".
  const qsizetype n = std::min(aranan.size(), yeni.size());
  for (qsizetype i = 0; i < n; ++i) sonuc[konum + i] = yeni[i];
  return sonuc;
}

QString ReplaceStr(const QString& metin, const QString& aranan, const QString& yeni) {
  // With an empty search text Qt would insert the replacement between the characters.
  if (aranan.isEmpty()) return metin;
  QString sonuc = metin;
  return sonuc.replace(aranan, yeni, Qt::CaseSensitive);
}

QStringList SplitStr(const QString& metin, const QString& ayirici) {
  // An empty separator would make Qt split the text into single characters with empty pieces at
  // both ends.
  if (ayirici.isEmpty() || !metin.contains(ayirici)) return {metin};
  return metin.split(ayirici, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

QString IlgiEkiEkle(const QString& kelime, bool buyukHarf) {
  static const QString unluler = QStringLiteral("aeiıüuöoAEİIÜUÖO");
  qsizetype i = kelime.size() - 1;
  while (i >= 0 && !unluler.contains(kelime[i])) --i;
  // A word without a listed vowel offers nothing to choose the suffix by and is returned
  // unchanged, without an apostrophe.
  if (i < 0) return kelime;
  // The last vowel decides the suffix's vowel, even with consonants after it: "Okul" ends in l,
  // but its u gives "un".
  const QChar unlu = kelime[i];
  QString ek;
  if (QStringView(u"aıAI").contains(unlu)) ek = buyukHarf ? QStringLiteral("IN") : QStringLiteral("ın");
  else if (QStringView(u"eiEİ").contains(unlu)) ek = buyukHarf ? QStringLiteral("İN") : QStringLiteral("in");
  else if (QStringView(u"üöÜÖ").contains(unlu)) ek = buyukHarf ? QStringLiteral("ÜN") : QStringLiteral("ün");
  else ek = buyukHarf ? QStringLiteral("UN") : QStringLiteral("un");
  // A word ending in the vowel itself takes an n before the suffix: "Ali" gives "Ali'nin", while
  // "Ahmet" gives "Ahmet'in".
  const bool unluIleBiter = i == kelime.size() - 1;
  if (unluIleBiter) return kelime + u'\'' + (buyukHarf ? u'N' : u'n') + ek;
  return kelime + u'\'' + ek;
}

}  // namespace INFRA
