/*
 * Gathers the payments of several institutions into one sheet, one row per institution, and turns
 * that sheet into a payment list PDF and a fixed-width bank file, both listed as mail attachments.
 * IsBankasiPostasiniHazirla drives the work: it checks the settings, has IsBankasiKurumTopla add
 * rows to kurumBilgi while the branches are walked, then writes the files from the finished sheet.
 * IsBankasiKayitlari builds the text records and IsBankasiDosyasiYaz encodes them. The five boxes
 * describing the sender are kept in an INI file, and are checked both before the walk and again
 * when the records are built.
 */
#include "exchange/EpostaIsBankasi.h"

#include <algorithm>
#include <vector>

#include "bank/BankaListesi.h"
#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "platform/io/FileSystem.h"
#include "platform/text/CodePage.h"
#include "platform/text/Regional.h"

namespace Eposta {

using MGenel::NullToCurrency;
using MGenel::NullToTrimmedString;
using mvx::grid::Sheet;

namespace {

const QString kRutin = QStringLiteral("frmKrmIsBankasiEmail:DisketHazirla");

Para hucre(const Sheet& s, int r, int c) { return NullToCurrency(s.text(r, c)); }
// Adds to what the cell already holds, so the cell text is read back as an amount and rewritten on
// each call.
void ekle(Sheet& s, int r, int c, const Para& p) { s.setText(r, c, mvx::text::formatGeneral(hucre(s, r, c) + p)); }

}  // namespace

// Returns the first problem as a message, or an empty string when the boxes can be used. The order
// of degerler must match kIsBankasiKutulari, because the label and the limit are taken by the same
// index.
QString KutulariDenetle(const IsBankasiKutulari& k) {
  const std::array<const QString*, 5> degerler{&k.kurumAdi, &k.subeKodu, &k.firmaKodu, &k.odemeTuru, &k.eposta};
  for (std::size_t i = 0; i < kIsBankasiKutulari.size(); ++i) {
    const KutuTanimi& t = kIsBankasiKutulari[i];
    // The first four boxes must hold more than spaces; the fifth, eposta, may be empty but still
    // has a length limit.
    if (i < 4 && degerler[i]->trimmed().isEmpty())
      return QStringLiteral("Lütfen \"%1\" bilgisini giriniz.").arg(QString::fromUtf8(t.etiket));
    // The length is taken untrimmed, so leading and trailing spaces count towards the limit.
    if (degerler[i]->size() > t.enFazla)
      return QStringLiteral("\"%1\" en çok %2 karakter olabilir; girilen %3 karakter.")
          .arg(QString::fromUtf8(t.etiket))
          .arg(t.enFazla)
          .arg(degerler[i]->size());
  }
  return {};
}

// Adds one row with the institution's totals to kurumBilgi and returns true. It returns false,
// leaving the sheet untouched, when the institution's first bank is not kept at this branch or
// when no person has a positive total.
bool IsBankasiKurumTopla(const Donem& donem, const BankaSubePostasi& sube, const QString& subeKodu,
                         const Banka::KrmMaasSecenekleri& s, Sheet& kurumBilgi) {
  // Only when the institution's first bank is kept at this branch.
  mvx::db::Cursor b = donem.BordroDb.query(
      QStringLiteral("SELECT BankaKurumHesapNo FROM Sabit_BankaBilgileri WHERE BankaSiraNo = 1 AND BankaSubeSiraNo = ?"),
      {sube.no});
  if (!b.next()) return false;
  const QString hesapNo = NullToTrimmedString(b.value(0));

  // Starts from the period's defaults and then overrides them with the kinds chosen in s.
  // Overtime, special deductions and the mutemet addition are switched off whatever the defaults
  // say.
  Banka::BankaListesiSecenekleri bs = Banka::BankaListesiSecenekleri::varsayilan(donem);
  bs.personelTuru = -1;
  bs.normalMaas = s.maas;
  bs.kistel = s.kistel;
  bs.terfi = s.terfi;
  bs.fark = s.fark;
  bs.farkNumaralari = s.farkNumaralari;
  bs.ekDers = s.ekDers;
  bs.agi = s.agi;
  bs.fazlaMesai = false;
  bs.ozelKesinti = false;
  bs.ozelKesintiler.clear();
  bs.mutemeteEkle = false;
  // Salary, kistel and terfi share one column, since all three are read from maasNet; choosing any
  // one of them opens it.
  const bool nVar = s.maas || s.kistel || s.terfi;
  Para toplamlar[3], agi, odenecek;
  bool var = false;
  // The institution's persons as listed, then their amounts in an act on them.
  const Numaralama::ListeYuklemesi yukleme = Numaralama::ListeYuklemesi::ayin(donem.BordroDb, donem.Ay);
  QList<qint32> numaralar;
  for (mvx::db::Cursor c = donem.BordroDb.query(
           QStringLiteral("SELECT Per_Sira_No FROM Personel_Genel WHERE Per_Ay = ? AND IFNULL(Per_Ucretli, 0) < 2 "
                          "ORDER BY Per_Sira_No"),
           {donem.Ay});
       c.next();)
    numaralar << qint32(NullToCurrency(c.value(0)).toLongBankers());
  Numaralama::ListeEylemi::calistir(yukleme, numaralar, kRutin, [&](const Numaralama::ListeEylemi& eylem) {
    const Banka::TutarKaynaklari kaynaklar(eylem, donem, bs);
    for (qint32 no : numaralar) {
      const Banka::KisiTutarlari t = kaynaklar.tutarlar(no);
      const Para a = s.agi ? t.agi : Para();
      const Para toplam = t.maasNet + t.farkNet + t.ekDersNet + a;
      // A person whose total is zero or negative is left out of every sum, so a negative total
      // never lowers what the others are paid.
      if (!(toplam > Para())) continue;
      // The chosen kinds packed from the left: N, F, E.
      int sutun = 0;
      // sutun restarts for each person and depends only on the choices, so a kind lands in the
      // same column for everybody. With only fark and ekDers chosen, fark goes to toplamlar[0] and
      // ekDers to toplamlar[1].
      if (nVar) toplamlar[sutun] = toplamlar[sutun] + t.maasNet, ++sutun;
      if (s.fark) toplamlar[sutun] = toplamlar[sutun] + t.farkNet, ++sutun;
      if (s.ekDers) toplamlar[sutun] = toplamlar[sutun] + t.ekDersNet, ++sutun;
      agi = agi + a;
      odenecek = odenecek + toplam;
      var = true;
    }
  });
  if (!var) return false;
  // Rows count from 1, so the new row is the old count plus one. The sheet is widened if needed
  // but never narrowed here, and both sizes are set before the cells are written.
  const int r = kurumBilgi.maxRows() + 1;
  if (kurumBilgi.maxCols() < kIsBankasiSutunSayisi) kurumBilgi.setMaxCols(kIsBankasiSutunSayisi);
  kurumBilgi.setMaxRows(r);
  kurumBilgi.setText(r, iNo, QString::number(donem.KurumNo));
  kurumBilgi.setText(r, iAdi, donem.KurumAdi);
  // iTutar takes the sum of all the packed columns, while iTutar2 and iTutar3 repeat the second
  // and third alone. With 1000 salary, 200 fark, 50 ekDers and 30 agi the row reads 1250, 200, 50,
  // 30, and 1280 in iOdenecek.
  ekle(kurumBilgi, r, iTutar, toplamlar[0] + toplamlar[1] + toplamlar[2]);
  ekle(kurumBilgi, r, iTutar2, toplamlar[1]);
  ekle(kurumBilgi, r, iTutar3, toplamlar[2]);
  ekle(kurumBilgi, r, iAgi, agi);
  ekle(kurumBilgi, r, iOdenecek, odenecek);
  kurumBilgi.setText(r, iSubeHesap, subeKodu + u'/' + hesapNo);
  kurumBilgi.setText(r, iBankaSube, sube.bankaAdi + u'/' + sube.subesi);
  kurumBilgi.setText(r, iBir, QStringLiteral("1"));
  kurumBilgi.setText(r, iHesapNo, hesapNo);
  return true;
}

// Builds the file's lines in order: the institution header if the layout asks for it, one record
// per sheet row in the layout's personnel format, then the result record if asked for. Any refusal
// is thrown as IsHatasi before a line is returned, so the caller never gets a partial list.
QStringList IsBankasiKayitlari(const Banka::DisketDeseni& desen, const Banka::DisketDegerleri& degerler,
                               const IsBankasiKutulari& k, const Sheet& kurumBilgi, int ay, const QString& subeKodu) {
  const QString kutuHatasi = KutulariDenetle(k);
  if (!kutuHatasi.isEmpty()) throw IsHatasi(kutuHatasi, kRutin);
  // Each institution's amount read once: for the total and for its record.
  std::vector<Para> tutarlar(std::size_t(std::max(0, kurumBilgi.maxRows())));
  Para toplam;
  // Sheet rows start at 1 and the vector at 0, hence r - 1. The total and the records use the same
  // parsed amounts, so they cannot disagree.
  for (int r = 1; r <= kurumBilgi.maxRows(); ++r) toplam = toplam + (tutarlar[std::size_t(r - 1)] = hucre(kurumBilgi, r, iOdenecek));

  // Where a record stands, for the refusal: the institution row, or the result record.
  const auto yeri = [&](int r) {
    return r > 0 ? QStringLiteral("%1. kurum (%2)").arg(r).arg(kurumBilgi.text(r, iAdi)) : QStringLiteral("Sonuç kaydı");
  };
  // A value fitted to its item and added to the record; amounts and counts (sigmali) are never cut.
  const auto yaz = [&](QString& kayit, const Banka::Oge& o, auto deger, bool sigmali, int r) {
    // A cut amount would still look like a valid but smaller one, so it is refused: 1234567 in a
    // 6-character item throws. Text is passed on to be fitted, and an item with no positive width
    // skips this check.
    const int n = o.genislik;
    if (sigmali && n > 0 && deger.size() > n)
      throw IsHatasi(QStringLiteral("%1: %2 alanının değeri (%3) %4 karakterlik alana sığmıyor. Dosya oluşturulmadı.")
                         .arg(yeri(r), o.kod(), deger.toString())
                         .arg(n),
                     kRutin);
    Banka::SigdirEkle(kayit, deger, o);
  };
  // Each layout's items, read once with their kind letter and number.
  struct HazirOge {
    Banka::Oge oge;
    QChar tur;
    int no = 0;
  };
  // Splits an item code into its letter and number, so P6 becomes 'P' and 6. A code without a
  // readable number gets 0, which matches none of the numbered cases below.
  const auto hazirla = [](const QString& format) {
    QList<HazirOge> l;
    for (const Banka::Oge& o : Banka::OgeleriAyir(format, Banka::kOgeBoyu)) {
      const QString kod = o.kod().toUpper();
      l << HazirOge{o, kod.isEmpty() ? QChar() : kod.at(0), kod.mid(1).toInt()};
    }
    return l;
  };
  const QList<HazirOge> kisiOgeleri = hazirla(desen.personelFormati);
  const QList<HazirOge> sonucOgeleri = hazirla(desen.sonucFormati);
  qsizetype kisiBoyu = 0;
  for (const HazirOge& h : kisiOgeleri) kisiBoyu += std::max(0, h.oge.genislik);
  // The record filled in place: a text value is the cell's own text, a number or an amount is
  // written as bytes; neither is put together in a string of its own.
  const auto kayit = [&](const QList<HazirOge>& ogeler, int r) {
    // An item that matches no case leaves metin empty and still goes through yaz, so it is not
    // dropped from the record. Row 0 stands for the result record, for which the P items and K1
    // stay empty.
    QString s;
    s.reserve(kisiBoyu);
    for (const HazirOge& h : ogeler) {
      const QChar tur = h.tur;
      const int no = h.no;
      QString metin;
      // The buffer lives for one item only; yaz must append its bytes to the record before the
      // loop moves on.
      char bayt[Para::kCTextMax];
      const char* baytSonu = nullptr;  // set when the value is `bayt`
      const auto sayi = [&](int n) { baytSonu = Para(n).writeCText(bayt, 0); };  // a whole amount: its digits
      const auto tutar = [&](const Para& t) { baytSonu = Banka::TutarYaz(t, desen.kurusIsareti, bayt); };
      bool sigmali = false;
      if (tur == u'P' && r > 0) {
        switch (no) {
          case 1: metin = kurumBilgi.text(r, iSubeHesap); break;
          case 2: metin = kurumBilgi.text(r, iBankaSube); break;
          case 3: metin = subeKodu; break;
          case 4: metin = kurumBilgi.text(r, iAdi); break;
          case 5: case 7: metin = kurumBilgi.text(r, iHesapNo); break;
          // P6 is the institution's payable amount, taken from the list read above rather than
          // from the cell again.
          case 6: tutar(tutarlar[std::size_t(r - 1)]); sigmali = true; break;
          case 10: sayi(r); sigmali = true; break;
          case 11: sayi(ay); sigmali = true; break;
          default: break;
        }
      } else if (tur == u'K') {
        if (no == 1 && r > 0) metin = kurumBilgi.text(r, iSubeHesap).left(4);
        if (no == 11) metin = k.odemeTuru.trimmed();
      } else if (tur == u'G' && no >= 1 && no <= 16) {
        // Items are numbered from 1 and the array from 0; the range test in the condition keeps
        // the index within 0 to 15.
        metin = degerler.genel[std::size_t(no - 1)];
      } else if (tur == u'S') {
        // S2, the number of institutions, and S3, their total, are computed from the sheet and win
        // over the values in degerler.sonuc; the other S items come from there.
        if (no == 2) sayi(kurumBilgi.maxRows()), sigmali = true;
        else if (no == 3) tutar(toplam), sigmali = true;
        else if (no >= 1 && no <= 16) metin = degerler.sonuc[std::size_t(no - 1)];
      }
      if (baytSonu)
        yaz(s, h.oge, QLatin1StringView(bayt, baytSonu), sigmali, r);
      else
        yaz(s, h.oge, QStringView(metin), sigmali, r);
    }
    return s;
  };

  // The header is put together by hand, not from the layout. Padding never shortens a value, so an
  // overlong one would push the later fields to the right. Branch code "42" becomes "0042" and
  // company code "ABC" is followed by nine spaces; when each value fits, the line is 3 + 4 + 12 +
  // 25 + 3 + 1 = 48 characters.
  QStringList l;
  if (desen.kurumKaydi)
    l << QStringLiteral("106") + k.subeKodu.trimmed().rightJustified(4, u'0') + k.firmaKodu.leftJustified(12, u' ') +
             k.kurumAdi.leftJustified(25, u' ') + QStringLiteral("TRY") + k.odemeTuru.leftJustified(1, u' ');
  for (int r = 1; r <= kurumBilgi.maxRows(); ++r) l << kayit(kisiOgeleri, r);
  if (desen.sonucKaydi) l << kayit(sonucOgeleri, 0);
  // Records are separated by line ends in the file, so a line break inside a name would split one
  // record into two.
  for (const QString& s : std::as_const(l))
    if (mvx::text::firstControlCharacter(s) >= 0)
      throw IsHatasi(QStringLiteral("Banka dosyasının bir kaydında satır sonu ya da başka bir denetim karakteri var. "
                                    "Dosya oluşturulmadı."),
                     kRutin);
  return l;
}

// Writes the records in Windows-1254, each ended by CR LF, the last one included. A failure is
// returned as false with the reason left to the write call.
bool IsBankasiDosyasiYaz(const QString& yol, const QStringList& kayitlar, QString* hata) {
  // Each record encoded straight into the file's bytes (a character gives at most one byte).
  qsizetype boy = 0;
  // Room for the largest possible result: records of 50 and 48 characters reserve 52 + 50 = 102
  // bytes.
  for (const QString& k : kayitlar) boy += k.size() + 2;
  QByteArray baytlar(boy, Qt::Uninitialized);
  char* p = baytlar.data();
  for (const QString& k : kayitlar) {
    p = mvx::text::writeCp1254(k, p);
    *p++ = '\r';
    *p++ = '\n';
  }
  // The buffer was not initialised, so whatever the encoder left unused at the end must be cut off
  // before writing.
  baytlar.truncate(p - baytlar.constData());
  return mvx::io::writeFileAtomically(yol, baytlar, hata);
}

}  // namespace Eposta

#include "bank/ArBankaOdemeListesi.h"
#include "bank/DisketOnBilgileri.h"
#include "engine/SecimListeleri.h"
#include "platform/io/IniFile.h"
#include "reporting/ArDigerListelerBos.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace Eposta {

// Finds the bank's code by the first seven letters of its name, as the code is not fixed here; the
// lowest matching code wins and 0 means no match.
int IsBankasiKodu(const mvx::db::Database& sabitDb) {
  for (mvx::db::Cursor c = sabitDb.query(QStringLiteral("SELECT BankaKodu, BankaAdi FROM Bankalar ORDER BY BankaKodu"));
       c.next();) {
    // toUpper ignores the Turkish locale and turns a small dotted i into a plain I, so "iş
    // bankası" becomes "IŞ BANK". That is why three spellings are compared.
    const QString bas = MGenel::NullToTrimmedString(c.value(1)).left(7).toUpper();
    if (bas == QStringLiteral("İŞ BANK") || bas == QStringLiteral("IS BANK") || bas == QStringLiteral("IŞ BANK"))
      return int(NullToCurrency(c.value(0)).toLongBankers());
  }
  return 0;
}

namespace {
QString iniYolu(const QString& programYolu) { return QDir(programYolu).filePath(QStringLiteral("BankaEMail.INI")); }
const QString kBolum = QStringLiteral("EMAIL");
}  // namespace

// The values are filled in by position, so the key order in kIsBankasiKutulari must follow the
// field order of the struct.
IsBankasiKutulari IsBankasiKutulariOku(const QString& programYolu) {
  const mvx::io::IniFile ini(iniYolu(programYolu));
  const auto oku = [&](std::size_t i) { return ini.value(kBolum, QString::fromLatin1(kIsBankasiKutulari[i].anahtar)); };
  return {oku(0), oku(1), oku(2), oku(3), oku(4)};
}

// Saves the boxes as given, without running KutulariDenetle on them. Without the write permission
// nothing is touched; hata may be null in every failure case.
bool IsBankasiKutulariYaz(const QString& programYolu, const IsBankasiKutulari& k, bool yazmaHakki, QString* hata) {
  if (!yazmaHakki) {
    if (hata) *hata = QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");
    return false;
  }
  mvx::io::IniFile ini(iniYolu(programYolu));
  const std::array<const QString*, 5> degerler{&k.kurumAdi, &k.subeKodu, &k.firmaKodu, &k.odemeTuru, &k.eposta};
  for (std::size_t i = 0; i < degerler.size(); ++i)
    ini.setValue(kBolum, QString::fromLatin1(kIsBankasiKutulari[i].anahtar), *degerler[i]);
  if (ini.save()) return true;
  if (hata) *hata = ini.errorString();
  return false;
}

// Prepares the mail and reports through the result: hata for a refusal or failure, iptalEdildi for
// a cancelled walk. If no institution has anything to pay, it returns with neither set and no
// recipients, so the caller has to look at the lists too.
IsBankasiSonucu IsBankasiPostasiniHazirla(const Donem& secili, const QList<BankaSubePostasi>& subeler,
                                          const QList<mvx::liste::KurumDongusu::Kurum>& kurumlar,
                                          const IsBankasiSecenekleri& s, const IsBankasiKutulari& kutular,
                                          const QString& geciciKlasor, Sheet& kurumBilgi,
                                          mvx::liste::ListeIlerleme& ilerleme, const SubeBari& subeBari,
                                          const mvx::liste::KurumDongusu::DonemKurucu& kurucu) {
  IsBankasiSonucu sonuc;
  // Everything the files need is checked first.
  sonuc.hata = KutulariDenetle(kutular);
  if (!sonuc.hata.isEmpty()) return sonuc;
  // The chosen institution's first bank supplies the file name, the folder and the bank details of
  // the file, even though the rows come from many institutions.
  const genelmodule::SeciliBanka ilk = genelmodule::BankaBilgileriniOku(secili, 1);
  if (s.bankaDosyasi && ilk.subeEmailAdresi.trimmed().isEmpty()) {
    sonuc.hata = QStringLiteral("Lütfen bankanın E_Mail adresini giriniz...");
    return sonuc;
  }
  if (ilk.dosyaAdi.trimmed().isEmpty() && (s.liste || s.bankaDosyasi)) {
    sonuc.hata = QStringLiteral("Lütfen bankanın oluşacak dosya adını giriniz...");
    return sonuc;
  }
  // The layout is loaded before the walk, so a missing one is reported before any amounts are
  // gathered. It stays empty when no bank file is wanted, and is dereferenced below only under the
  // same option.
  std::optional<Banka::DisketDeseni> desen;
  if (s.bankaDosyasi) {
    desen = Banka::DisketDeseniOku(secili.SabitDb, IsBankasiKodu(secili.SabitDb));
    if (!desen) {
      sonuc.hata = Banka::kDesenYok;
      return sonuc;
    }
  }

  kurumBilgi.setMaxRows(0);
  kurumBilgi.setMaxCols(kIsBankasiSutunSayisi);
  // A branch lacking a file name or an address is refused and noted, so the user can see why it
  // was left out.
  const auto sec = [&](const BankaSubePostasi& sube) {
    if (!sube.dosyaAdi.trimmed().isEmpty() && !sube.adres.trimmed().isEmpty()) return true;
    sonuc.posta.gonderilmeyenler << sube.adSube.trimmed() + QStringLiteral(": e-posta adresi ya da dosya adı yok.");
    return false;
  };
  // The return value is not needed: an institution with nothing to pay simply adds no row.
  const auto adim = [&](const BankaSubePostasi& sube, const Donem& donem) {
    IsBankasiKurumTopla(donem, sube, sube.subeKodu, s.maas, kurumBilgi);
  };
  if (!SubelerUzerinde(secili, subeler, kurumlar, ilerleme, subeBari, kurucu, sec, adim, sonuc.posta.atlananKurumlar)) {
    // Rows gathered before the cancellation are dropped, so the caller's sheet does not show a
    // partial total.
    kurumBilgi.setMaxRows(0);
    sonuc.posta.iptalEdildi = true;
    return sonuc;
  }
  if (kurumBilgi.maxRows() == 0) return sonuc;

  // Both files are named after the chosen institution's first bank.
  const QDir klasor(QDir(geciciKlasor).filePath(QString::number(ilk.subeSiraNo)));
  QDir().mkpath(klasor.path());
  // For institution 12 and file name "MAAS.TXT" this gives "12MAAS.TXT", in a folder named after
  // the bank branch's sequence number.
  const QString dosya = klasor.filePath(QString::number(secili.KurumNo) + ilk.dosyaAdi.trimmed());
  const QString pdf = klasor.filePath(QString::number(secili.KurumNo) + QStringLiteral("MaasListesi.PDF"));
  // Files of an earlier run are removed first, because the existence tests at the end decide what
  // gets attached.
  QFile::remove(dosya);
  QFile::remove(pdf);
  if (s.liste) {
    ArDigerListelerBos toplu(QStringLiteral("BANKA ÖDEME LİSTESİ"));
    Banka::ArIsBankasiOdemeListesi rapor(kurumBilgi, Banka::OdemeListesiBaskisi::donemden(secili));
    rapor.run();
    toplu.document().appendDocument(rapor.document());
    toplu.document().commit();
    QString hata;
    if (!pdfYaz(toplu, pdf, &hata)) sonuc.hata = QStringLiteral("Banka listesi yazılamadı: ") + hata;
  }
  // The bank file is attempted only if the list, when wanted, was written without error.
  if (s.bankaDosyasi && sonuc.hata.isEmpty()) {
    try {
      const Banka::OnBilgiBaglami b{ilk, secili.Ay, secili.CalismaYili, secili.KurumAdi, kutular.odemeTuru.trimmed(),
                                    QDate::currentDate()};
      const QStringList kayitlar = IsBankasiKayitlari(*desen, Banka::OnerilenDegerler(*desen, b), kutular, kurumBilgi,
                                                      secili.Ay, ilk.subeKodu);
      QString hata;
      if (!IsBankasiDosyasiYaz(dosya, kayitlar, &hata)) sonuc.hata = QStringLiteral("Banka dosyası yazılamadı: ") + hata;
    } catch (const IsHatasi& e) {
      sonuc.hata = e.mesaj();
    }
  }
  // One failure discards both files, so the bank is not sent a list without its payment file or
  // the reverse.
  if (!sonuc.hata.isEmpty()) {
    QFile::remove(dosya);
    QFile::remove(pdf);
    return sonuc;
  }
  // Each file becomes a recipient entry of its own, with its own subject, so with both options
  // chosen the same address is listed twice.
  if (QFile::exists(dosya)) {
    sonuc.posta.alicilar.append({kutular.kurumAdi, kutular.eposta, dosya, kIsBankasiDosyaKonusu});
    sonuc.posta.dosyalar << dosya;
  }
  if (QFile::exists(pdf)) {
    sonuc.posta.alicilar.append({kutular.kurumAdi, kutular.eposta, pdf, kIsBankasiListeKonusu});
    sonuc.posta.dosyalar << pdf;
  }
  return sonuc;
}

}  // namespace Eposta
