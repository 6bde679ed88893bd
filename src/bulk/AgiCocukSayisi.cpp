/*
 * Lists the month's persons with their child count and spouse status and prints the ticked ones as
 * a form. personelleriOku() fills the selection grid from Personel_Genel, asking AgiAldi() about
 * each named person when only receivers of the allowance are wanted. raporOlustur() hands that
 * grid to the report, which prints the grid's text and does not go back to the database. Options
 * must therefore be set before the persons are read. The unit codes are kept in a small text file
 * read by OnayGetir(), but the report prints what birim() holds, so they have to be put there
 * first.
 */
#include "bulk/AgiCocukSayisi.h"

#include <QFileInfo>

#include "common/Hata.h"
#include "common/ListeBilgileri.h"
#include "common/ListeRaporu.h"
#include "common/Okuyucular.h"
#include "platform/db/Schema.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LineFile.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

namespace AgiCocukSayisi {

namespace {

using Sutun = CocukSayisiListesi::Sutunlar;

// The constructor lays out the controls, listeBasladi() fills those that stay the same for the
// whole run, and satirDoldur() refills the detail cells for each row. Controls are found by name,
// so a name given in the constructor must match the one passed to ctl().
class ArAsgariGecimCocukSayisi : public mvx::liste::ListeRaporu {
 public:
  ArAsgariGecimCocukSayisi(const mvx::grid::Sheet& tablo, BirimBilgileri birim, QString kurumAdi,
                           mvx::liste::OnayMetinleri onaylar)
      : ListeRaporu(QStringLiteral("arasgarigecimcocuksayisi")), birim_(std::move(birim)), kurumAdi_(std::move(kurumAdi)),
        onaylar_(std::move(onaylar)) {
    page().paperSize = rpt::A4;
    // A4 is 11906 by 16838 twips. Less 1500 at the sides, 10406 remain for the table of 10400;
    // less 1250 at top and bottom, 15588 remain for the rows and bands.
    page().margins = {1000, 500, 750, 500};
    Active_Report_Ayar::AR_SetupViewer(*this);
    title = QStringLiteral("AGİ Çocuk Sayısı ve Eş Durumu Listesi");
    tabloyuOku(&tablo, Sutun::sIsaret);
    // A full page takes 1900 of page header, 45 rows of 270 and 1500 of group footer, 15550 twips
    // of the 15588 available. One more row or a taller band would not fit.
    setGrupSatirSayisi(45);

    const rpt::TextStyle normal{.size = 9};
    const rpt::TextStyle kalin{.size = 9, .bold = true};
    const rpt::TextStyle baslik{.size = 9, .bold = true, .hAlign = rpt::HAlign::Center, .wordWrap = true, .framed = true};
    rpt::Section& ust = pageHeader();
    ust.height = 1900;
    ust.addLabel(QStringLiteral("lblBaslik"), {0, 0, 10400, 300}, kBaslik,
                 {.size = 11, .bold = true, .hAlign = rpt::HAlign::Center});
    ust.addLabel(QStringLiteral("lblMuhasebeKodu"), {0, 450, 2100, 255}, QStringLiteral("Muhasebe Birimi Kodu"), kalin);
    ust.addText(QStringLiteral("txtMuhasebeKodu"), {2150, 450, 2600, 255}, normal);
    ust.addLabel(QStringLiteral("lblMuhasebeAdi"), {4900, 450, 2000, 255}, QStringLiteral("Muhasebe Birimi Adı"), kalin);
    ust.addText(QStringLiteral("txtMuhasebeAdi"), {6950, 450, 3450, 255}, normal);
    ust.addLabel(QStringLiteral("lblBirimKodu"), {0, 750, 2100, 255}, QStringLiteral("Birim Kodu"), kalin);
    ust.addText(QStringLiteral("txtBirimKodu"), {2150, 750, 2600, 255}, normal);
    ust.addLabel(QStringLiteral("lblBirimAdi"), {4900, 750, 2000, 255}, QStringLiteral("Birim Adı"), kalin);
    ust.addText(QStringLiteral("txtBirimAdi"), {6950, 750, 3450, 255}, normal);
    ust.addLabel(QStringLiteral("lblKurumKodu"), {0, 1050, 2100, 255}, QStringLiteral("Kurum Kodu :"), kalin);
    ust.addText(QStringLiteral("txtKurumKodu"), {2150, 1050, 2600, 255}, normal);
    ust.addText(QStringLiteral("txtKurumAdi"), {4900, 1050, 4000, 255}, kalin);
    ust.addText(QStringLiteral("txtSayfa"), {8950, 1050, 1450, 255}, {.size = 9, .hAlign = rpt::HAlign::Right});
    // Left edge and width of each column heading. The detail cells below repeat the same numbers,
    // so both must change together; the widths add up to 10400.
    const struct {
      const char* ad;
      int sol, genislik;
      const char16_t* metin;
    } sutunlar[] = {{"lblPerNo", 0, 700, u"Per. No"},          {"lblAdiSoyadi", 700, 2700, u"Adı Soyadı"},
                    {"lblUnvani", 3400, 2000, u"Ünvanı"},       {"lblCocukSayisi", 5400, 900, u"Çocuk Sayısı"},
                    {"lblEsDurumu", 6300, 2600, u"Yararlanacak Eş Durumu"}, {"lblTcKimlikNo", 8900, 1500, u"T.C. Kimlik No"}};
    for (const auto& s : sutunlar)
      ust.addLabel(QString::fromLatin1(s.ad), {s.sol, 1400, s.genislik, 500}, QString::fromUtf16(s.metin), baslik);
    // The page number is known only while a page is being formatted, so this text is set for each
    // header and not once in listeBasladi().
    ust.onFormat = [this] { ctl(QStringLiteral("txtSayfa")).text = QStringLiteral("Sayfa : %1").arg(pageNumber()); };

    // The group closes after the row count set above, so its footer puts the approvals and the
    // legend under each block of 45 persons, not only at the end of the list.
    auto [grupBasi, grupSonu] = sayfaGrubuEkle();
    grupBasi.height = 0;
    detail().height = 270;
    const rpt::TextStyle hucre{.size = 9, .framed = true};
    const rpt::TextStyle ortaHucre{.size = 9, .hAlign = rpt::HAlign::Center, .framed = true};
    detail().addText(QStringLiteral("fldPerNo"), {0, 0, 700, 270}, ortaHucre);
    detail().addText(QStringLiteral("fldAdiSoyadi"), {700, 0, 2700, 270}, hucre);
    detail().addText(QStringLiteral("fldUnvani"), {3400, 0, 2000, 270}, hucre);
    detail().addText(QStringLiteral("fldCocukSayisi"), {5400, 0, 900, 270}, ortaHucre);
    detail().addText(QStringLiteral("fldEsDurumu"), {6300, 0, 2600, 270}, hucre);
    detail().addText(QStringLiteral("fldTcKimlikNo"), {8900, 0, 1500, 270}, ortaHucre);

    grupSonu.height = 1500;
    const rpt::TextStyle onay{.size = 9, .hAlign = rpt::HAlign::Center};
    grupSonu.addLabel(QStringLiteral("lblOnay1"), {300, 250, 3800, 255}, QStringLiteral("DÜZENLEYEN"),
                      {.size = 9, .bold = true, .hAlign = rpt::HAlign::Center});
    grupSonu.addText(QStringLiteral("fldOnay12"), {300, 520, 3800, 255}, onay);
    grupSonu.addText(QStringLiteral("fldOnay13"), {300, 780, 3800, 255}, onay);
    grupSonu.addLabel(QStringLiteral("lblOnay2"), {6300, 250, 3800, 255}, QStringLiteral("TAHAKKUK AMİRİ"),
                      {.size = 9, .bold = true, .hAlign = rpt::HAlign::Center});
    grupSonu.addText(QStringLiteral("fldOnay22"), {6300, 520, 3800, 255}, onay);
    grupSonu.addText(QStringLiteral("fldOnay23"), {6300, 780, 3800, 255}, onay);
    const rpt::TextStyle aciklama{.size = 8};
    // The legend's digits are those EsDurumuMetni() puts before its texts; a changed code needs
    // both places.
    grupSonu.addLabel(QStringLiteral("lblEs1"), {0, 1150, 2500, 255}, QStringLiteral("1-Eşi Çalışmıyor"), aciklama);
    grupSonu.addLabel(QStringLiteral("lblEs2"), {2500, 1150, 3000, 255}, QStringLiteral("2-Eşi Çocuk Yardımı Alıyor"), aciklama);
    grupSonu.addLabel(QStringLiteral("lblEs3"), {5500, 1150, 3100, 255}, QStringLiteral("3-Eşi Çocuk Yardımı Almıyor"), aciklama);
    grupSonu.addLabel(QStringLiteral("lblEs4"), {8600, 1150, 1800, 255}, QStringLiteral("4-Eşi Emekli"), aciklama);
  }

 protected:
  void listeBasladi() override {
    SayfaAyarlariniUygula(*this);
    ctl(QStringLiteral("txtMuhasebeKodu")).text = birim_.muhasebeBirimKodu;
    ctl(QStringLiteral("txtMuhasebeAdi")).text = birim_.muhasebeBirimAdi;
    ctl(QStringLiteral("txtBirimKodu")).text = birim_.birimKodu;
    ctl(QStringLiteral("txtBirimAdi")).text = birim_.birimAdi;
    ctl(QStringLiteral("txtKurumKodu")).text = birim_.kurumKodu;
    ctl(QStringLiteral("txtKurumAdi")).text = kurumAdi_;
    // Until the list's approvals replace them, the blocks keep their designed titles.
    if (!onaylar_.satir(1, 1).isEmpty()) ctl(QStringLiteral("lblOnay1")).text = onaylar_.satir(1, 1);
    // The second and third approval lines have no designed text to preserve, so they are assigned
    // even when empty.
    ctl(QStringLiteral("fldOnay12")).text = onaylar_.satir(1, 2);
    ctl(QStringLiteral("fldOnay13")).text = onaylar_.satir(1, 3);
    if (!onaylar_.satir(2, 1).isEmpty()) ctl(QStringLiteral("lblOnay2")).text = onaylar_.satir(2, 1);
    ctl(QStringLiteral("fldOnay22")).text = onaylar_.satir(2, 2);
    ctl(QStringLiteral("fldOnay23")).text = onaylar_.satir(2, 3);
  }
  // Returns true for each row it is given, so no row is dropped at this stage; the choice of
  // persons was made when the grid was filled and ticked.
  bool satirDoldur(int satir) override {
    const mvx::grid::Sheet& t = *tablo();
    ctl(QStringLiteral("fldPerNo")).text = t.text(satir, Sutun::sNo);
    ctl(QStringLiteral("fldAdiSoyadi")).text = t.text(satir, Sutun::sAdSoyad);
    ctl(QStringLiteral("fldUnvani")).text = t.text(satir, Sutun::sGorev);
    ctl(QStringLiteral("fldCocukSayisi")).text = t.text(satir, Sutun::sCocukSayisi);
    ctl(QStringLiteral("fldEsDurumu")).text = t.text(satir, Sutun::sEsDurumu);
    ctl(QStringLiteral("fldTcKimlikNo")).text = t.text(satir, Sutun::sTcKimlikNo);
    return true;
  }
  void reportEnd() override { Active_Report_Ayar::AR_MarkFinished(*this); }
  void toolbarClick(rpt::Tool& tool) override {
    Active_Report_Ayar::AR_ToolbarClick(*this, tool,
                                        QStringLiteral("asgari gecim indiriminden yararlanacak cocuk sayisi ve es durumu listesi"));
  }

 private:
  BirimBilgileri birim_;
  QString kurumAdi_;
  mvx::liste::OnayMetinleri onaylar_;
};

// Tells whether a person has a positive amount in one month of a pay table. A table or column the
// database lacks counts as no amount, where the query itself would fail. Names cannot be bound as
// parameters, so they are put into the SQL text and must come from constants, as in AgiAldi();
// person and month are bound. NULL, zero and negative amounts do not count.
bool tutarVar(const mvx::db::Database& db, const QString& tablo, const QString& sutun, qint32 kisi, int ay) {
  if (!mvx::db::tableExists(db, tablo) || !mvx::db::columnExists(db, tablo, sutun)) return false;
  return db.lookup(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Per_Sira_No = ? AND Per_Ay = ? AND %2 > 0").arg(tablo, sutun),
                   {kisi, ay})
             .toInt() > 0;
}

}  // namespace

QString EsDurumuMetni(int esDurumu) {
  switch (esDurumu) {
    case 1: return QStringLiteral("1-Eşi çalışmıyor");
    case 2: return QStringLiteral("2-Eşi çocuk yardımı alıyor");
    case 3: return QStringLiteral("3-Eşi çocuk yardımı almıyor");
    case 4: return QStringLiteral("4-Eşi emekli, Serbest Meslek Vb.");
    // Zero or an unknown code leaves the cell blank; the person stays in the list.
    default: return {};
  }
}

QString BilgilerDosyasi(const QString& programYolu) {
  return mvx::io::resolveNoCase(programYolu, QStringLiteral("BILGILER.INI"));
}

void OnayYaz(const QString& programYolu, const BirimBilgileri& b) {
  const QString yol = BilgilerDosyasi(programYolu);
  mvx::io::LineFileWriter yazici(yol, mvx::io::TextEncoding::Utf8, mvx::io::LineEnd::CrLf);
  // The lines carry no keys: position alone identifies a value, so this order must match the
  // indexes in OnayGetir(), and each value must be a single line. The fourth line, for example, is
  // birimAdi, read back as satir(3).
  for (const QString& s : {b.muhasebeBirimKodu, b.muhasebeBirimAdi, b.birimKodu, b.birimAdi, b.kurumKodu}) yazici.print(s);
  if (!yazici.save()) throw IsHatasi(yazici.errorString(), QStringLiteral("frmasgarigecimcocuksayisi:OnayYaz"));
}

// A missing file is created and then read back like an existing one, so the first call already
// needs write access to the program folder. `ilk` has no effect once the file exists.
BirimBilgileri OnayGetir(const QString& programYolu, const BirimBilgileri& ilk) {
  const QString yol = BilgilerDosyasi(programYolu);
  if (!QFileInfo::exists(yol)) OnayYaz(programYolu, ilk);
  QString hata;
  const auto satirlar = mvx::io::readLines(yol, &hata);
  if (!satirlar) throw IsHatasi(hata, QStringLiteral("frmasgarigecimcocuksayisi:OnayGetir"));
  // A short file is accepted: with three lines, birimAdi and kurumKodu come back empty.
  auto satir = [&](int i) { return i < satirlar->size() ? satirlar->at(i) : QString(); };
  return {satir(0), satir(1), satir(2), satir(3), satir(4)};
}

// Prepares the grid's columns only; the rows come from personelleriOku(). sEsDurumu serves as the
// column count, so it must remain the last value of the enum.
CocukSayisiListesi::CocukSayisiListesi(const Donem& donem) : ListeMotoru(kListeAdi, sIsaret), donem_(donem) {
  mvx::grid::Sheet& t = personel();
  t.setMaxCols(sEsDurumu);
  const QStringList basliklar{QStringLiteral("No"),          QStringLiteral("Adı Soyadı"),   QStringLiteral("Görevi"),
                              QStringLiteral("Dr/Kd"),       QStringLiteral("Matrah Tutarı"), QStringLiteral("Seç"),
                              QStringLiteral("personel no"), QStringLiteral("T.C. Kimlik No"), QStringLiteral("soyadı adı"),
                              QStringLiteral("Görev Yeri"),  QStringLiteral("Çocuk Sayısı"), QStringLiteral("Eş Durumu")};
  // Row 0 holds the captions and columns count from 1, so the captions must follow the order of
  // Sutunlar: index 5, "Seç", lands in column 6, which is sIsaret.
  for (int i = 0; i < basliklar.size(); ++i) t.setText(0, i + 1, basliklar[i]);
  t.setFormat(mvx::grid::CellRange::column(sNo), mvx::grid::CellFormat::integer());
  t.setFormat(mvx::grid::CellRange::column(sPerNo), mvx::grid::CellFormat::integer());
  // The 4 is sDereceKademe; it has to be adjusted by hand if the enum is reordered.
  secim().setSiralanabilirSonSutun(4);
  // Extra lessons are looked up under the current month unless the caller sets another index
  // through secenekler().
  secenekler_.ekdersAyi = donem.Ay;
}

// Asks the ticked kinds of pay one after another. With none ticked the answer is false, so
// agiHesaplananlar without a kind of pay yields an empty list.
bool CocukSayisiListesi::AgiAldi(qint32 kisi) const {
  const mvx::db::Database& db = donem_.BordroDb;
  const Secenekler& s = secenekler_;
  if (s.maas && tutarVar(db, QStringLiteral("Personel_Aylik_Hesap"), QStringLiteral("Per_VergiIadesi"), kisi, donem_.Ay))
    return true;
  if (s.kistel && tutarVar(db, QStringLiteral("Personel_Kistel"), QStringLiteral("Per_VergiIadesi"), kisi, donem_.Ay))
    return true;
  if (s.fark)
    for (int n : s.farkNolari)
      if (tutarVar(db, QStringLiteral("Personel_Aylik_Hesap"), QStringLiteral("Per_VergiIadesi"), kisi, n + 12)) return true;
  if (s.ekders && tutarVar(db, QStringLiteral("Ekders_Hesaplari"), QStringLiteral("AsgariGecimIndirimi"), kisi, s.ekdersAyi))
    return true;
  return false;
}

void CocukSayisiListesi::personelleriOku() {
  mvx::grid::Sheet& t = personel();
  // Kept in a named variable so that it lives until the end of the method and covers both the
  // clearing and the filling of the grid.
  mvx::grid::Sheet::UpdateBatch toplu(t);
  t.setMaxRows(0);
  for (mvx::db::Cursor c = donem_.BordroDb.query(
           QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev, Per_Derece, Per_Kademe, Per_TcKimlikNo, "
                          "Per_Gorev_Yeri_Okul, Per_CocukSayisi_18_Ustu, Per_Es_Durumu FROM Personel_Genel "
                          "WHERE Per_Ay = ? ORDER BY Per_Sira_No"),
           {donem_.Ay});
       c.next();) {
    const QString ad = MGenel::NullToTrimmedString(c.value(1)), soyad = MGenel::NullToTrimmedString(c.value(2));
    // Nameless records are dropped first, before AgiAldi() can spend several queries on them. Both
    // tests come before satirEkle(), so a rejected person leaves no empty row.
    if ((ad + soyad).isEmpty()) continue;
    const qint32 no = c.value(0).toInt();
    if (secenekler_.agiHesaplananlar && !AgiAldi(no)) continue;
    const int r = secim().satirEkle(true);
    // Only the whole part counts, and zero or less is shown as a blank cell instead of a 0.
    const qint64 cocuk = MGenel::NullToCurrency(c.value(8)).wholePart();
    t.setText(r, sNo, QString::number(no));
    t.setText(r, sAdSoyad, ad + u' ' + soyad);
    t.setText(r, sGorev, MGenel::NullToTrimmedString(c.value(3)));
    t.setText(r, sDereceKademe, MGenel::NullToTrimmedString(c.value(4)) + u'/' + MGenel::NullToTrimmedString(c.value(5)));
    t.setText(r, sPerNo, QString::number(no));
    t.setText(r, sTcKimlikNo, MGenel::NullToTrimmedString(c.value(6)));
    t.setText(r, sSoyadAd, soyad + u' ' + ad);
    t.setText(r, sGorevYeri, MGenel::NullToTrimmedString(c.value(7)));
    t.setText(r, sCocukSayisi, cocuk > 0 ? QString::number(cocuk) : QString());
    t.setText(r, sEsDurumu, EsDurumuMetni(int(MGenel::NullToCurrency(c.value(9)).wholePart())));
  }
}

std::unique_ptr<rpt::Report> CocukSayisiListesi::raporOlustur(mvx::liste::ListeIlerleme& ilerleme) {
  auto r = arasgarigecimcocuksayisi(personel(), birim_, donem_.KurumAdi.trimmed(), onaylar());
  // The cast is valid only because the factory below creates a class derived from ListeRaporu. The
  // report receives the address of ilerleme, which must stay alive as long as the report uses it.
  static_cast<mvx::liste::ListeRaporu&>(*r).setIlerleme(&ilerleme);
  return r;
}

std::unique_ptr<rpt::Report> arasgarigecimcocuksayisi(const mvx::grid::Sheet& vaSpread1, const BirimBilgileri& birim,
                                                    const QString& kurumAdi, const mvx::liste::OnayMetinleri& onaylar) {
  // The constructor takes the unit codes, institution name and approvals by value, so the report
  // has its own copies and later changes to birim() do not reach it.
  return std::make_unique<ArAsgariGecimCocukSayisi>(vaSpread1, birim, kurumAdi, onaylar);
}

}  // namespace AgiCocukSayisi
