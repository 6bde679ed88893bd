/*
 * Lays out and fills the printed lists of union dues, union aid and İlksan deductions, for one
 * institution and over institutions. A function returns the Tasarim of a layout, the base class
 * builds the form from it, and the constructor then names the grid column that holds the page
 * group and adds what the description does not cover. In a run, baslat() writes the header texts
 * and doldur() copies one grid row into the detail fields, so the field names used there must
 * match those in the Tasarim. Amounts are parsed from the grid's text and written through
 * tutarYaz(). The lists over institutions share ArKrmKesintiListesi for signatories and the line
 * count.
 */
#include "deductions/ArSendikaListeleri.h"

#include <functional>

#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "deductions/SendikaListeleri.h"
#include "engine/ClsGenelParametreler.h"
#include "platform/report/Painter.h"
#include "platform/text/Regional.h"

using namespace TabloluListe;
using mvx::grid::Sheet;

namespace {

constexpr auto kSag = rpt::HAlign::Right;
constexpr int kSatir = 255;

// Takes the last four characters of the trimmed year, so "2024 " with '/' gives the month's name
// followed by "/2024"; a shorter year is kept whole.
QString ayYil(const Donem& d, QChar ayrac) {
  return Module_Ortak::AyAdiGetir(d.Ay) + ayrac + d.CalismaYili.trimmed().right(4);
}

// A period without general parameters gives an empty number instead of a null access.
QString kurumSaymanlikNo(const Donem& d) {
  return d.GenelParametreler ? d.GenelParametreler->txtSaymanlikKurumNo.trimmed() : QString();
}

// The layouts over institutions carry no approvals of a list: their blocks are the month's
// signatories.
const mvx::liste::OnayMetinleri& bosOnaylar() {
  // Static, so the reference handed to a report stays valid however long the report lives.
  static const mvx::liste::OnayMetinleri bos;
  return bos;
}

// The header of the aid and İlksan lists of the institution.
QList<UstBilgi> kurumUstBilgileri() {
  // The four field names here are the ones kurumBasliginiYaz() fills; a name changed in one place
  // must change in the other.
  return {{QStringLiteral("lblDai"), QStringLiteral("Dairesi.... :"), QStringLiteral("TxtDai"), 0, 0},
          {QStringLiteral("lblAyi"), QStringLiteral("Ayı...:"), QStringLiteral("TxtTarih"), 0, 1},
          {QStringLiteral("lblSaymanlik"), QStringLiteral("Saymanlık:"), QStringLiteral("TxtSaymanlik"), 1, 0},
          {QStringLiteral("lblKurumSaymanlikNo"), QStringLiteral("Kurum Saymanlık No:"), QStringLiteral("txtKurum_Say_No"), 1, 1}};
}

// Names for the approval blocks of the two lists of one institution, which get them through
// kurumTemel(). The order here is the order of the blocks.
OnayAdlari kurumOnayAdlari() {
  return {{QStringLiteral("LblMutemet"), QStringLiteral("TxtMutemetAdi"), QStringLiteral("TxtMutemetUnvani")},
          {QStringLiteral("LblTahakkukMemuru"), QStringLiteral("TxtTahakkukMemuru"), QStringLiteral("TxtTahakkukUnvani")},
          {QStringLiteral("Label22"), QStringLiteral("txtIta_Amiri_Adi"), QStringLiteral("txtIta_Amiri_Unvani")},
          {QStringLiteral("fldOnay41"), QStringLiteral("fldOnay42"), QStringLiteral("fldOnay43")}};
}

// Works on layouts whose header comes from kurumUstBilgileri(), since it looks up that header's
// four fields. Both lists of one institution call it as their whole baslat().
void kurumBasliginiYaz(ArTabloluListe& r, const Donem& d) {
  r.ctl(QStringLiteral("TxtDai")).text = d.KurumAdi;
  r.ctl(QStringLiteral("TxtTarih")).text = ayYil(d, u'/');
  r.ctl(QStringLiteral("TxtSaymanlik")).text = ArTabloluListe::KurumSaymanlikAdi(d);
  r.ctl(QStringLiteral("txtKurum_Say_No")).text = kurumSaymanlikNo(d);
}

}  // namespace

// ---- ArSendikaAidatList -----------------------------------------------------------------------

namespace {

// Lines of the block above the columns: institution, union, head office address, bank account, and
// the heading over the members.
constexpr int kSendikaBlokSatiri = 5;

Tasarim sendikaAidatTasarimi() {
  Tasarim t;
  t.ad = QStringLiteral("ArSendikaAidatList");
  t.aktarmaAdi = QStringLiteral("Sendika_Aidati_Tevkifat_Listesi");
  t.baslik = QStringLiteral("MEMUR SENDİKA AİDATI TEVKİFAT LİSTESİ");
  t.kenarlar = {1500, 100, 1440, 0};
  t.yazi = 8;
  t.ustBilgiler = {{QStringLiteral("lblYilAy"), QStringLiteral("Yılı/Ayı"), QStringLiteral("TxtTarih"), 0, 0}};
  // Reserves the room that the constructor fills: 5 lines of 255 twips plus 60 make 1335. A line
  // added to the block needs kSendikaBlokSatiri raised too, or it would run into the column
  // headings.
  t.ekUstYukseklik = kSendikaBlokSatiri * kSatir + 60;
  // The field txtVergiNo stands under the identity number's heading and doldur() gives it the
  // identity number. Field9 is the one column with a total, shown in Field18.
  t.sutunlar = {{QStringLiteral("Sr. No."), QStringLiteral("Field1"), 500, kSag},
                {QStringLiteral("Adı   Soyadı"), QStringLiteral("Field2"), 3500},
                {QStringLiteral("T.C. Kimlik No"), QStringLiteral("txtVergiNo"), 1500},
                {QStringLiteral("Saym.Kişi No"), QStringLiteral("txtPerSay_No"), 1400},
                {QStringLiteral("Üye No"), QStringLiteral("Field5"), 1500},
                {QStringLiteral("Aidat Tutarı"), QStringLiteral("Field9"), 1600, kSag, QStringLiteral("Field18")}};
  t.toplamBasligiAdi = QStringLiteral("lblSatirToplamlari");
  t.toplamBasligi = QStringLiteral("Satır Toplamları");
  // Closing texts and approvals stand in the group footer, so they close every page group and not
  // just the end of the list.
  t.kapanisYeri = Yer::GrupAltligi;
  t.kapanisAdi = QStringLiteral("lblKontrol");
  t.kapanisMetni = QStringLiteral("Kontrol Edilmiş.");
  t.kapanisAdi2 = QStringLiteral("lblBordroUygun");
  t.kapanisMetni2 = QStringLiteral("Bordro Kayıtlarına uygundur.");
  t.onayYeri = Yer::GrupAltligi;
  t.onayAdlari = {{QStringLiteral("Label4"), QStringLiteral("LblMutemetAdiSoyadi"), QStringLiteral("LblMutemetUnvani")},
                  {QStringLiteral("Label5"), QStringLiteral("LblTahakkukAmiri"), QStringLiteral("LblTahakkukAmiriUnvani")},
                  {QStringLiteral("Label21"), QStringLiteral("Lbl_Mal_Mudur_Adi"), QStringLiteral("Lbl_Mal_Mudur_Unvani")},
                  {QStringLiteral("fldOnay41"), QStringLiteral("fldOnay42"), QStringLiteral("fldOnay43")}};
  t.icindekilerAlani = QStringLiteral("Field2");
  return t;
}

}  // namespace

// The base class builds the form from the Tasarim first; the body relies on this, as it asks for
// the page header, the columns' positions and the start of the reserved block.
ArSendikaAidatList::ArSendikaAidatList(const Donem& donem, const Sheet& bilgi,
                                       const mvx::liste::OnayMetinleri& onaylar, const QString& sendikaAdi)
    : ArTabloluListe(sendikaAidatTasarimi(), donem, bilgi, onaylar), sendikaAdi_(sendikaAdi) {
  setGrupSutunu(SendikaListeleri::SendikaAidatListesi::bGrup);
  sarilanSutunlar({"Field2"});
  // The block of the office and the union over the columns: the captions, "Adı" and its value
  // over the name column, "Kodu" and its value over the member number, the address and the bank
  // beside them. Each caption starts where a column starts and shares it with its value, so that a
  // spreadsheet export keeps them in one cell.
  rpt::Section& ph = pageHeader();
  const int y0 = ekUstY();
  const int W = genislik();
  const int x1 = sutunX(QStringLiteral("Field2"));
  // With columns laid side by side from 0, the name column starts at 500 and the member number at
  // 6900. That puts "Adı" at 1800, its value at 2300 and the address and account at 3500.
  const int xAd = x1 + 1300, xDeger = xAd + 500;
  const int xKod = sutunX(QStringLiteral("Field5"));
  const int xAlt = xAd + 1700;
  auto satir = [&](int i) { return y0 + i * kSatir; };
  // Draws one line of caption, name and code. The texts pass as UTF-8 because captions such as
  // "DAİRESİNİN" hold letters that Latin-1 lacks. The name's box stops 60 twips before the code's
  // column: from 2300 it is 4540 wide when that column starts at 6900.
  auto ikiAlan = [&](int i, const char* baslikAdi, const char* baslik, const char* adEtiket, const char* adAlan,
                     const char* koduEtiket, const char* koduAlan) {
    etiket(ph, QString::fromUtf8(baslikAdi), {x1, satir(i), xAd - x1, kSatir}, QString::fromUtf8(baslik), true);
    etiket(ph, QString::fromUtf8(adEtiket), {xAd, satir(i), xDeger - xAd, kSatir}, QStringLiteral("Adı"), true);
    kutu(ph, QString::fromUtf8(adAlan), {xDeger, satir(i), xKod - xDeger - 60, kSatir});
    etiket(ph, QString::fromUtf8(koduEtiket), {xKod, satir(i), 600, kSatir}, QStringLiteral("Kodu"), true);
    kutu(ph, QString::fromUtf8(koduAlan), {xKod + 600, satir(i), W - xKod - 600, kSatir});
  };
  ikiAlan(0, "lblDairesinin", "DAİRESİNİN", "lblDaireAdi", "TxtDai", "lblDaireKodu", "txtKurum_Say_No");
  // TxtDaireKodu belongs to the union's line and takes the union's office code. The institution's
  // code, one line above, is txtKurum_Say_No.
  ikiAlan(1, "lblSendikanin", "SENDİKANIN", "lblSendikaAdi", "TxtSendikaAdi", "lblSendikaKodu", "TxtDaireKodu");
  etiket(ph, QStringLiteral("lblGenelMerkez"), {xAd, satir(2), xAlt - xAd, kSatir}, QStringLiteral("Genel Merkez Adresi"), true);
  kutu(ph, QStringLiteral("TxtGenelMerkezAdresi"), {xAlt, satir(2), W - xAlt, kSatir});
  etiket(ph, QStringLiteral("lblBankaHesap"), {xAd, satir(3), xAlt - xAd, kSatir}, QStringLiteral("Banka Hesap No"), true);
  // The account (up to 26 characters of an IBAN) runs to the member-number column, where the
  // branch starts.
  const int xSube = sutunX(QStringLiteral("Field5"));
  // From 3500 to 60 twips before 6900 this leaves 3340 twips for the account number.
  kutu(ph, QStringLiteral("TxtBankaHesapNo"), {xAlt, satir(3), xSube - xAlt - 60, kSatir});
  kutu(ph, QStringLiteral("fldBankaSubesi"), {xSube, satir(3), W - xSube, kSatir});
  // The last line of the block has a caption but no value: it heads the member columns below it.
  etiket(ph, QStringLiteral("lblUyenin"), {x1, satir(4), xAd - x1, kSatir}, QStringLiteral("ÜYENİN"), true);
}

void ArSendikaAidatList::baslat() {
  ctl(QStringLiteral("TxtTarih")).text = ayYil(donem(), u' ');
  ctl(QStringLiteral("TxtDai")).text = donem().KurumAdi;
  ctl(QStringLiteral("txtKurum_Say_No")).text = kurumSaymanlikNo(donem());
  ctl(QStringLiteral("TxtSendikaAdi")).text = sendikaAdi_;
  // Emptied before the lookup, because the controls keep their texts between runs: a later run
  // that finds no union would otherwise show the values of the run before.
  for (const char* ad : {"TxtDaireKodu", "TxtGenelMerkezAdresi", "TxtBankaHesapNo", "fldBankaSubesi"})
    ctl(QString::fromLatin1(ad)).text.clear();
  // The union's office code, address and bank, found by its name; a union of another name (or a
  // table that cannot be read) leaves them empty and the list still prints.
  try {
    // The name is bound as a parameter, so quotes in a union's name do not disturb the statement.
    // Just the first row found is used.
    mvx::db::Cursor c = donem().SabitDb.query(
        QStringLiteral("SELECT Sendika_DaireKodu, Adres1, Adres2, Banka_Hesap_No, Banka_Subesi FROM Sendika_Bilgileri "
                       "WHERE Sendika_Adi = ?"),
        {sendikaAdi_});
    if (c.next()) {
      // Reads by position in the SELECT: 0 is the office code, 1 and 2 the address, 3 the account,
      // 4 the branch. A column moved in the statement must move in the lines below as well.
      auto m = [&](int i) { return MGenel::NullToTrimmedString(c.value(i)); };
      ctl(QStringLiteral("TxtDaireKodu")).text = m(0);
      // The address's two lines keep a separator.
      ctl(QStringLiteral("TxtGenelMerkezAdresi")).text = rpt::joinLines({m(1), m(2)});
      ctl(QStringLiteral("TxtBankaHesapNo")).text = m(3);
      ctl(QStringLiteral("fldBankaSubesi")).text = m(4);
    }
  } catch (const std::exception&) {
  }
}

bool ArSendikaAidatList::doldur(int satir) {
  using L = SendikaListeleri::SendikaAidatListesi;
  const Sheet& b = tablo();
  // basilanSayisi() does not yet count the line being filled, hence the + 1: the first line gets
  // number 1.
  yaz(QStringLiteral("Field1"), QString::number(basilanSayisi() + 1));
  yaz(QStringLiteral("Field2"), b.text(satir, L::bAdSoyad).trimmed());
  yaz(QStringLiteral("txtVergiNo"), b.text(satir, L::bTcKimlikNo).trimmed());
  yaz(QStringLiteral("txtPerSay_No"), b.text(satir, L::bSaymanlikNo).trimmed());
  yaz(QStringLiteral("Field5"), b.text(satir, L::bSendikaNo).trimmed());
  // The grid holds the amount as text, so it is parsed first and tutarYaz() formats it for print.
  // This is the column whose sum appears in the footer.
  tutarYaz(QStringLiteral("Field9"), MGenel::NullToCurrency(b.text(satir, L::bTutar)));
  return true;
}

// ---- ArKrmKesintiListesi ----------------------------------------------------------------------

namespace {

// Shared by the lists over institutions and those of one institution. It holds UTF-8, so it must
// be converted with fromUtf8, as both users do.
const char* const kKapanis = "Bordro Kayıtları ve ita tutarına uygundur.";

// The four signatories of the lists over institutions, in print order, with their captions.
const std::array<std::array<const char*, 4>, 4> kImzalar = {{
    {"LblMutemet", "TxtMutemetAdi", "TxtMutemetUnvani", "Düzenleyen"},
    {"LblTahakkukMemuru", "TxtTahakkukMemuru", "TxtTahakkukUnvani", "Tahakkuk Memuru"},
    {"LblMalMuduru", "TxtMalMuduru", "TxtMalMuduruUnvani", "Saymanlık"},
    {"Label22", "txtIta_Amiri_Adi", "txtIta_Amiri_Unvani", "İta Amiri"},
}};

// Adds what the layouts over institutions have in common. It runs after the list's own function,
// so the values set here replace any that the list chose. It leaves the place of the approvals
// alone, which lets the aid list set its own. The layout needs a column field named fldKurumAdi
// for the contents entries.
Tasarim krmTemel(Tasarim t) {
  t.kenarlar = {500, 100, 500, 0};
  t.kapanisYeri = Yer::RaporAltligi;
  t.kapanisMetni = QString::fromUtf8(kKapanis);
  t.icindekilerAlani = QStringLiteral("fldKurumAdi");
  t.toplamBasligiAdi = QStringLiteral("lblToplam");
  return t;
}

}  // namespace

// With imzalar the signatory blocks are added here by hand; without it the blocks come from the
// list's Tasarim and approvals. The line count follows in both cases, below whatever the report
// footer already holds.
ArKrmKesintiListesi::ArKrmKesintiListesi(Tasarim tasarim, const Donem& donem, const Sheet& bilgi,
                                         const mvx::liste::OnayMetinleri& onaylar, const QString& sayiEtiketi,
                                         bool imzalar)
    : ArTabloluListe(krmTemel(std::move(tasarim)), donem, bilgi, onaylar), imzalar_(imzalar) {
  rpt::Section& rf = reportFooter();
  int y = raporAltligiY();
  if (imzalar_) {
    // The date stands above the blocks: with the footer filled down to 1000, it starts at 1090 and
    // the blocks at 1345.
    kutu(rf, QStringLiteral("TxtTarih2"), {genislik() - 1500, y + 90, 1500, kSatir}, kSag);
    OnayAdlari adlar;
    for (const auto& i : kImzalar)
      adlar << std::array<QString, 3>{QString::fromUtf8(i[0]), QString::fromUtf8(i[1]), QString::fromUtf8(i[2])};
    y = onayBloklariEkle(rf, adlar, y + 90 + kSatir);
    // The captions are fixed, so they are set once here and baslat() fills just the names and
    // titles. onayBloklariEkle() has to run first, since it creates these labels.
    for (const auto& i : kImzalar) ctl(QString::fromUtf8(i[0])).text = QString::fromUtf8(i[3]);
  }
  etiket(rf, QStringLiteral("lblKurumSayisi"), {0, y + 200, 2000, kSatir}, sayiEtiketi, true);
  kutu(rf, QStringLiteral("TxtKurumSayisi"), {2000, y + 200, 1200, kSatir});
  y += 200 + kSatir;
  // Hands the new lower edge back to the base class. From y 2000 the count stands at 2200, the
  // edge moves to 2455 and the footer becomes 2515 high.
  setRaporAltligiY(y);
  rf.height = y + 60;
  // The number is written when the footer is formatted, as the count is not complete before the
  // lines are printed. It is the number of printed lines, under the caption the list passed in.
  rf.onFormat = [this] { ctl(QStringLiteral("TxtKurumSayisi")).text = QString::number(satirSayisi_); };
}

// Restarts the line count, so a second run does not add to the first. A class that overrides this
// must call it, as ArKrmSendikaListesi does.
void ArKrmKesintiListesi::baslat() {
  satirSayisi_ = 0;
  ctl(QStringLiteral("TxtTarih")).text = ayYil(donem(), u'/');
  ctl(QStringLiteral("TxtKurumSayisi")).text.clear();
  // Without own signatories, fields such as TxtMutemetAdi belong to the approval blocks of the
  // Tasarim, and writing on would replace the approvals' texts.
  if (!imzalar_) return;
  ctl(QStringLiteral("TxtTarih2")).text = basimTarihi().toString(QStringLiteral("dd.MM.yyyy"));
  // The month's signatories of the chosen institution.
  const ClsGenelParametreler* p = donem().GenelParametreler.get();
  auto yazIki = [&](const char* ad, const char* unvan, const QString& a, const QString& u) {
    ctl(QString::fromLatin1(ad)).text = p ? a.trimmed() : QString();
    ctl(QString::fromLatin1(unvan)).text = p ? u.trimmed() : QString();
  };
  // An empty set of parameters stands in when the period has none, so that g can be read below;
  // yazIki then writes empty texts.
  const ClsGenelParametreler bos;
  const ClsGenelParametreler& g = p ? *p : bos;
  yazIki("TxtMutemetAdi", "TxtMutemetUnvani", g.TxtMutemetAdi, g.txtMutemetUnv);
  yazIki("TxtTahakkukMemuru", "TxtTahakkukUnvani", g.TxtTahakkukAdi, g.txtTahakkukUnv);
  // The block named after TxtMalMuduru, captioned "Saymanlık", takes the txtSayman values.
  yazIki("TxtMalMuduru", "TxtMalMuduruUnvani", g.txtSaymanAdi, g.txtSaymanUnvani);
  yazIki("txtIta_Amiri_Adi", "txtIta_Amiri_Unvani", g.TxtItaAmiriAdi, g.txtItaAmiriUnv);
}

// Feeds the count in the report footer, one for each printed line.
void ArKrmKesintiListesi::satirBasildi() { ++satirSayisi_; }

// ---- ArKrmSendikaListesi ----------------------------------------------------------------------

namespace {

// A line holds an institution's name of 40 capitals and a person's of 31 on two lines each, and
// 42 such lines still make a page: the names take two lines of the line's height, never more.
constexpr int kKrmAidatSatiri = 300;

// With canGrow off a long name cannot make its line taller. That keeps the page's arithmetic: 42
// lines of 300 twips take 12600, or 8.75 inches. The layout must have both fields.
void krmAdlariIkiSatirda(ArKrmKesintiListesi& r) {
  for (const QString& ad : {QStringLiteral("fldKurumAdi"), QStringLiteral("fldPersonelAdi")}) {
    rpt::Control& c = r.ctl(ad);
    c.wordWrap = true;
    c.canGrow = false;
  }
}

// The dues and İlksan lists differ in one heading, given by noBasligi; the field below it is
// fldSendikaNo in both, so the İlksan number is written there too. The institution's total has no
// footer field, so the dues alone are summed.
QList<Sutun> krmAidatSutunlari(const QString& noBasligi) {
  return {{QStringLiteral("Sr. No."), QStringLiteral("Field1"), 450, kSag},
          {QStringLiteral("Kurum Adı"), QStringLiteral("fldKurumAdi"), 2300},
          {QStringLiteral("Personel Adı Soyadı"), QStringLiteral("fldPersonelAdi"), 2300},
          {QStringLiteral("T.C. Kimlik No"), QStringLiteral("fldVergiNo"), 1150},
          {QStringLiteral("Saym. No"), QStringLiteral("fldSaymanlıkNo"), 950},
          {noBasligi, QStringLiteral("fldSendikaNo"), 1100},
          {QStringLiteral("Aidat Tutarı"), QStringLiteral("fldAidatTutari"), 1200, kSag, QStringLiteral("fldTAidatTutari")},
          {QStringLiteral("Kurum Toplam Tutar"), QStringLiteral("fldKurumToplam"), 1250, kSag}};
}

Tasarim krmSendikaTasarimi() {
  Tasarim t;
  t.ad = QStringLiteral("ArKrmSendikaListesi");
  t.aktarmaAdi = QStringLiteral("SendikaListesi");
  t.baslik = QStringLiteral("SENDİKA AİDAT LİSTESİ");
  t.ustBilgiler = {
      {QStringLiteral("lblYilAy"), QStringLiteral("Yılı/Ayı"), QStringLiteral("TxtTarih"), 0, 0},
      {QStringLiteral("lblSendikaAdi"), QStringLiteral("Sendika Adı"), QStringLiteral("TxtSendikaAdi"), 1, 0, true},
      {QStringLiteral("lblGenelMerkez"), QStringLiteral("Genel Merkez Adresi"), QStringLiteral("TxtGenelMerkezAdresi"), 2, 0, true},
      {QStringLiteral("lblBankaBilgisi"), QStringLiteral("Banka Adı-Hesap No"), QStringLiteral("txtBankaBilgisi"), 3, 0, true}};
  t.sutunlar = krmAidatSutunlari(QStringLiteral("Sendika No"));
  // The raised line height gives the two name columns room for their second line;
  // krmAdlariIkiSatirda() in the constructor turns the wrapping on.
  t.satirYuksekligi = kKrmAidatSatiri;
  return t;
}

// One line of the dues and İlksan lists over institutions (the same print grid columns).
template <typename L>
void krmAidatSatiri(ArKrmKesintiListesi& r, const Sheet& b, int satir, int basilan,
                    const std::function<void(const QString&, const Para&)>& tutar) {
  // L supplies the column numbers, so any list class with these constants fits. The member number
  // is left to the caller, because its constant has another name in each of the two lists.
  r.ctl(QStringLiteral("Field1")).text = QString::number(basilan + 1);
  r.ctl(QStringLiteral("fldKurumAdi")).text = b.text(satir, L::bKurum).trimmed();
  r.ctl(QStringLiteral("fldVergiNo")).text = b.text(satir, L::bTcKimlikNo).trimmed();
  r.ctl(QStringLiteral("fldSaymanlıkNo")).text = b.text(satir, L::bSaymanlikNo).trimmed();
  r.ctl(QStringLiteral("fldPersonelAdi")).text = b.text(satir, L::bAdSoyad).trimmed();
  // Amounts go through the callback, by which the calling list applies its own tutarYaz(); the
  // other fields are set directly through ctl().
  tutar(QStringLiteral("fldAidatTutari"), MGenel::NullToCurrency(b.text(satir, L::bTutar)));
  tutar(QStringLiteral("fldKurumToplam"), MGenel::NullToCurrency(b.text(satir, L::bKurumToplami)));
}

}  // namespace

// The union's address and bank line come from the caller as finished texts, unlike in
// ArSendikaAidatList, which looks them up. The approvals are empty, since the final true asks for
// the month's signatories.
ArKrmSendikaListesi::ArKrmSendikaListesi(const Donem& donem, const Sheet& bilgi, const QString& sendikaAdi,
                                         const QString& sendikaAdresi, const QString& bankaBilgisi)
    : ArKrmKesintiListesi(krmSendikaTasarimi(), donem, bilgi, bosOnaylar(), QStringLiteral("KURUM SAYISI :"), true),
      sendikaAdi_(sendikaAdi),
      sendikaAdresi_(sendikaAdresi),
      bankaBilgisi_(bankaBilgisi) {
  setGrupSutunu(SendikaListeleri::KrmSendikaListesi::bGrup);
  krmAdlariIkiSatirda(*this);
}

void ArKrmSendikaListesi::baslat() {
  // Runs first and is needed: it resets the line count and writes the month, the date and the
  // signatories.
  ArKrmKesintiListesi::baslat();
  ctl(QStringLiteral("TxtSendikaAdi")).text = sendikaAdi_;
  ctl(QStringLiteral("TxtGenelMerkezAdresi")).text = sendikaAdresi_;
  ctl(QStringLiteral("txtBankaBilgisi")).text = bankaBilgisi_;
}

// Fills the columns shared with the İlksan list through krmAidatSatiri(), then adds the union
// number.
bool ArKrmSendikaListesi::doldur(int satir) {
  using L = SendikaListeleri::KrmSendikaListesi;
  krmAidatSatiri<L>(*this, tablo(), satir, basilanSayisi(),
                    [this](const QString& alan, const Para& p) { tutarYaz(alan, p); });
  yaz(QStringLiteral("fldSendikaNo"), tablo().text(satir, L::bSendikaNo).trimmed());
  return true;
}

// ---- ArKrmIlksanListesi -----------------------------------------------------------------------

namespace {

Tasarim krmIlksanTasarimi() {
  Tasarim t;
  t.ad = QStringLiteral("ArKrmIlksanListesi");
  t.aktarmaAdi = QStringLiteral("IlksanListesi");
  t.baslik = QStringLiteral("İLKSAN KESİNTİ LİSTESİ");
  // The month is the sole header field, and ArKrmKesintiListesi::baslat() writes it, so this list
  // needs no baslat() of its own.
  t.ustBilgiler = {{QStringLiteral("lblYilAy"), QStringLiteral("Yılı/Ayı"), QStringLiteral("TxtTarih"), 0, 0}};
  t.sutunlar = krmAidatSutunlari(QStringLiteral("İlksan No"));
  t.satirYuksekligi = kKrmAidatSatiri;
  return t;
}

}  // namespace

// Built like the union's list over institutions: empty approvals, the month's signatories, and
// names held to two lines.
ArKrmIlksanListesi::ArKrmIlksanListesi(const Donem& donem, const Sheet& bilgi)
    : ArKrmKesintiListesi(krmIlksanTasarimi(), donem, bilgi, bosOnaylar(), QStringLiteral("KURUM SAYISI :"), true) {
  setGrupSutunu(SendikaListeleri::KrmIlksanListesi::bGrup);
  krmAdlariIkiSatirda(*this);
}

bool ArKrmIlksanListesi::doldur(int satir) {
  using L = SendikaListeleri::KrmIlksanListesi;
  krmAidatSatiri<L>(*this, tablo(), satir, basilanSayisi(),
                    [this](const QString& alan, const Para& p) { tutarYaz(alan, p); });
  // The İlksan number goes into fldSendikaNo, the field name the shared columns give to the number
  // column.
  yaz(QStringLiteral("fldSendikaNo"), tablo().text(satir, L::bIlksanNo).trimmed());
  return true;
}

// ---- ArKrmSendikaYardimListesi ----------------------------------------------------------------

namespace {

Tasarim krmYardimTasarimi() {
  Tasarim t;
  t.ad = QStringLiteral("ArKrmSendikaYardimListesi");
  t.aktarmaAdi = QStringLiteral("Tum_Kurumlar_Sendika_Yardim_Listesi");
  t.baslik = QStringLiteral("SENDİKA YARDIM LİSTESİ");
  t.ustBilgiler = {{QStringLiteral("lblYilAy"), QStringLiteral("Yılı/Ayı"), QStringLiteral("TxtTarih"), 0, 0}};
  // The institution's column holds a name of 40 capitals on two lines (the identity and tax
  // numbers' columns give it the room their eleven digits leave).
  t.sutunlar = {{QStringLiteral("Sr. No."), QStringLiteral("Field1"), 450, kSag},
                {QStringLiteral("Kurum Adı"), QStringLiteral("fldKurumAdi"), 2300},
                {QStringLiteral("Personel Adı Soyadı"), QStringLiteral("fldPersonelAdi"), 1950},
                {QStringLiteral("Vergi Numarası"), QStringLiteral("fldVergiNo"), 900},
                {QStringLiteral("T.C. Kimlik No"), QStringLiteral("fldTCKimlikNo"), 1000},
                {QStringLiteral("Saym. No"), QStringLiteral("fldSaymanlıkNo"), 850},
                {QStringLiteral("Sendika Adı"), QStringLiteral("fldSendikaAdi"), 1750},
                {QStringLiteral("Sendika Yardımı"), QStringLiteral("fldAidatTutari"), 1100, kSag, QStringLiteral("fldTAidatTutari")},
                {QStringLiteral("Kurum Toplamı"), QStringLiteral("fldKurumToplam"), 1100, kSag}};
  t.satirYuksekligi = kKrmAidatSatiri;
  // The approval blocks are described here because this list is built without the signatories of
  // ArKrmKesintiListesi. The İta Amiri fields form the third block and the Mal Müdürü fields the
  // fourth, the reverse of kImzalar.
  t.onayYeri = Yer::RaporAltligi;
  t.onayAdlari = {{QStringLiteral("LblMutemet"), QStringLiteral("TxtMutemetAdi"), QStringLiteral("TxtMutemetUnvani")},
                  {QStringLiteral("LblTahakkukMemuru"), QStringLiteral("TxtTahakkukMemuru"), QStringLiteral("TxtTahakkukUnvani")},
                  {QStringLiteral("Label22"), QStringLiteral("txtIta_Amiri_Adi"), QStringLiteral("txtIta_Amiri_Unvani")},
                  {QStringLiteral("LblMalMuduru"), QStringLiteral("TxtMalMuduru"), QStringLiteral("TxtMalMuduruUnvani")}};
  t.onayTarihiAdi = QStringLiteral("TxtTarih2");
  return t;
}

}  // namespace

// The false leaves the signatories out, so the approvals passed in fill the blocks, and baslat()
// stops after the month and the count.
ArKrmSendikaYardimListesi::ArKrmSendikaYardimListesi(const Donem& donem, const Sheet& bilgi,
                                                     const mvx::liste::OnayMetinleri& onaylar)
    : ArKrmKesintiListesi(krmYardimTasarimi(), donem, bilgi, onaylar, QStringLiteral("PERSONEL SAYISI :"), false) {
  setGrupSutunu(SendikaListeleri::KrmSendikaYardimListesi::bGrup);
  sarilanSutunlar({"fldSendikaAdi"});
  krmAdlariIkiSatirda(*this);
}

// Two sets of column numbers read the same grid row: P, from the list of one institution, for the
// person's columns, and L for the institution, the aid and the institution's total. Moving a
// person column in SendikaYardimListesi therefore affects both lists.
bool ArKrmSendikaYardimListesi::doldur(int satir) {
  using L = SendikaListeleri::KrmSendikaYardimListesi;
  using P = SendikaListeleri::SendikaYardimListesi;
  const Sheet& b = tablo();
  yaz(QStringLiteral("Field1"), QString::number(basilanSayisi() + 1));
  yaz(QStringLiteral("fldKurumAdi"), b.text(satir, L::bKurum).trimmed());
  yaz(QStringLiteral("fldPersonelAdi"), b.text(satir, P::pAdSoyad).trimmed());
  yaz(QStringLiteral("fldVergiNo"), b.text(satir, P::pVergiNo).trimmed());
  // The identity number read as a number: a missing one prints "0".
  yaz(QStringLiteral("fldTCKimlikNo"), mvx::text::formatGeneral(MGenel::NullToCurrency(b.text(satir, P::pTcKimlikNo))));
  yaz(QStringLiteral("fldSaymanlıkNo"), b.text(satir, P::pSaymanlikNo).trimmed());
  yaz(QStringLiteral("fldSendikaAdi"), b.text(satir, P::pSendikaAdi).trimmed());
  // The field keeps the name it has in the dues lists, but here it holds the aid; its sum goes to
  // fldTAidatTutari.
  tutarYaz(QStringLiteral("fldAidatTutari"), MGenel::NullToCurrency(b.text(satir, L::bYardim)));
  tutarYaz(QStringLiteral("fldKurumToplam"), MGenel::NullToCurrency(b.text(satir, L::bKurumToplami)));
  return true;
}

// ---- ArSendikaYardimListesi -------------------------------------------------------------------

namespace {

// Adds the common part of the two lists of one institution: header, totals caption, closing text,
// approvals and date. It is applied last and overwrites those members. The contents entries read
// TxtUyeAdiSoyadi, so both layouts must have a column with that field.
Tasarim kurumTemel(Tasarim t) {
  t.kenarlar = {800, 100, 500, 0};
  t.ustBilgiler = kurumUstBilgileri();
  t.toplamBasligiAdi = QStringLiteral("lblToplam");
  t.toplamBasligi = QStringLiteral(" T O P L A M  : ");
  t.kapanisYeri = Yer::RaporAltligi;
  t.kapanisMetni = QString::fromUtf8(kKapanis);
  t.onayYeri = Yer::RaporAltligi;
  t.onayAdlari = kurumOnayAdlari();
  t.onayTarihiAdi = QStringLiteral("TxtTarih2");
  t.icindekilerAlani = QStringLiteral("TxtUyeAdiSoyadi");
  return t;
}

Tasarim yardimTasarimi() {
  Tasarim t;
  t.ad = QStringLiteral("ArSendikaYardimListesi");
  t.aktarmaAdi = QStringLiteral("Sendika_Yardim_Listesi");
  t.baslik = QStringLiteral("SENDİKA YARDIM LİSTESİ");
  // The total stands in the middle of the line here: TxtSendikaYardimi is summed into Field8, with
  // the identity number and the union's name to its right.
  t.sutunlar = {{QStringLiteral("Sıra No"), QStringLiteral("TxtSira"), 500, kSag},
                {QStringLiteral("Vergi Numarası"), QStringLiteral("txtVergiNo"), 1250},
                {QStringLiteral("Üyenin Adı ve Soyadı"), QStringLiteral("TxtUyeAdiSoyadi"), 2700},
                {QStringLiteral("Saymanlık No"), QStringLiteral("txtSaymanlikNo"), 1100},
                {QStringLiteral("Sendika Yardımı"), QStringLiteral("TxtSendikaYardimi"), 1300, kSag, QStringLiteral("Field8")},
                {QStringLiteral("T.C. Kimlik No"), QStringLiteral("TxtTCKimlikNo"), 1300},
                {QStringLiteral("Sendika Adı"), QStringLiteral("txtSendikaAdi"), 2600}};
  return kurumTemel(t);
}

}  // namespace

// The page group is read from a grid column, so the rows must arrive with their group numbers
// already set. The name and union columns are the ones registered with sarilanSutunlar().
ArSendikaYardimListesi::ArSendikaYardimListesi(const Donem& donem, const Sheet& bilgi,
                                               const mvx::liste::OnayMetinleri& onaylar)
    : ArTabloluListe(yardimTasarimi(), donem, bilgi, onaylar) {
  setGrupSutunu(SendikaListeleri::SendikaYardimListesi::bGrup);
  sarilanSutunlar({"TxtUyeAdiSoyadi", "txtSendikaAdi"});
}

// The list has no header fields beyond the four common ones.
void ArSendikaYardimListesi::baslat() { kurumBasliginiYaz(*this, donem()); }

// Rows are copied as trimmed text except for the aid, which is parsed and formatted as an amount.
bool ArSendikaYardimListesi::doldur(int satir) {
  using P = SendikaListeleri::SendikaYardimListesi;
  const Sheet& b = tablo();
  yaz(QStringLiteral("TxtSira"), QString::number(basilanSayisi() + 1));
  yaz(QStringLiteral("TxtUyeAdiSoyadi"), b.text(satir, P::pAdSoyad).trimmed());
  yaz(QStringLiteral("txtVergiNo"), b.text(satir, P::pVergiNo).trimmed());
  yaz(QStringLiteral("txtSaymanlikNo"), b.text(satir, P::pSaymanlikNo).trimmed());
  // Copied as text, so a missing identity number stays empty here, whereas the list over
  // institutions turns it into a number and prints "0".
  yaz(QStringLiteral("TxtTCKimlikNo"), b.text(satir, P::pTcKimlikNo).trimmed());
  yaz(QStringLiteral("txtSendikaAdi"), b.text(satir, P::pSendikaAdi).trimmed());
  tutarYaz(QStringLiteral("TxtSendikaYardimi"), MGenel::NullToCurrency(b.text(satir, P::bYardim)));
  return true;
}

// ---- ArIlksanKesintiList ----------------------------------------------------------------------

namespace {

// As in the dues list, the field txtVergiNo stands under the identity number's heading. The
// deduction in TxtAidat is summed into Field8.
Tasarim ilksanTasarimi() {
  Tasarim t;
  t.ad = QStringLiteral("ArIlksanKesintiList");
  t.aktarmaAdi = QStringLiteral("Ilksan_Kesinti_Listesi");
  t.baslik = QStringLiteral("İLKSAN LİSTESİ");
  t.sutunlar = {{QStringLiteral("Sıra No"), QStringLiteral("TxtSira"), 500, kSag},
                {QStringLiteral("T.C. Kimlik No"), QStringLiteral("txtVergiNo"), 1300},
                {QStringLiteral("Üyenin Adı ve Soyadı"), QStringLiteral("TxtUyeAdiSoyadi"), 2900},
                {QStringLiteral("Saymanlık No"), QStringLiteral("txtSaymanlikNo"), 1150},
                {QStringLiteral("Kesilen Aidat"), QStringLiteral("TxtAidat"), 1300, kSag, QStringLiteral("Field8")},
                {QStringLiteral("İlksan No"), QStringLiteral("TxtIlksanNo"), 1200},
                {QStringLiteral("Görevi"), QStringLiteral("txtGorevi"), 2300}};
  return kurumTemel(t);
}

}  // namespace

// The member's name and the duty are the columns registered with sarilanSutunlar(); the page group
// comes from the grid's own group column.
ArIlksanKesintiList::ArIlksanKesintiList(const Donem& donem, const Sheet& bilgi, const mvx::liste::OnayMetinleri& onaylar)
    : ArTabloluListe(ilksanTasarimi(), donem, bilgi, onaylar) {
  setGrupSutunu(SendikaListeleri::IlksanListesi::bGrup);
  sarilanSutunlar({"TxtUyeAdiSoyadi", "txtGorevi"});
}

void ArIlksanKesintiList::baslat() { kurumBasliginiYaz(*this, donem()); }

// Fills one member's line from the grid row; the running number counts printed lines, not grid
// rows.
bool ArIlksanKesintiList::doldur(int satir) {
  using L = SendikaListeleri::IlksanListesi;
  const Sheet& b = tablo();
  yaz(QStringLiteral("TxtSira"), QString::number(basilanSayisi() + 1));
  yaz(QStringLiteral("TxtUyeAdiSoyadi"), b.text(satir, L::bAdSoyad).trimmed());
  yaz(QStringLiteral("txtVergiNo"), b.text(satir, L::bTcKimlikNo).trimmed());
  yaz(QStringLiteral("txtSaymanlikNo"), b.text(satir, L::bSaymanlikNo).trimmed());
  // An İlksan number that reads as 0 (empty, "0", not a number) prints empty.
  const QString ilksanNo = b.text(satir, L::bIlksanNo).trimmed();
  // The parsed number serves for the test alone and the text itself is printed, so "00123" keeps
  // its leading zeros while "0" and an empty cell leave the field empty.
  yaz(QStringLiteral("TxtIlksanNo"), MGenel::NullToCurrency(ilksanNo).isZero() ? QString() : ilksanNo);
  yaz(QStringLiteral("txtGorevi"), b.text(satir, L::bGorev).trimmed());
  // Parsed from the grid's text like the other amounts, then formatted by tutarYaz().
  tutarYaz(QStringLiteral("TxtAidat"), MGenel::NullToCurrency(b.text(satir, L::bTutar)));
  return true;
}
