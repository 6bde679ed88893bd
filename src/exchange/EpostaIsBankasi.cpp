#include "exchange/EpostaIsBankasi.h"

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
void ekle(Sheet& s, int r, int c, const Para& p) { s.setText(r, c, mvx::text::formatGeneral(hucre(s, r, c) + p)); }

}  // namespace

QString KutulariDenetle(const IsBankasiKutulari& k) {
  const std::array<const QString*, 5> degerler{&k.kurumAdi, &k.subeKodu, &k.firmaKodu, &k.odemeTuru, &k.eposta};
  for (std::size_t i = 0; i < kIsBankasiKutulari.size(); ++i) {
    const KutuTanimi& t = kIsBankasiKutulari[i];
    if (i < 4 && degerler[i]->trimmed().isEmpty())
      return QStringLiteral("Lütfen \"%1\" bilgisini giriniz.").arg(QString::fromUtf8(t.etiket));
    if (degerler[i]->size() > t.enFazla)
      return QStringLiteral("\"%1\" en çok %2 karakter olabilir; girilen %3 karakter.")
          .arg(QString::fromUtf8(t.etiket))
          .arg(t.enFazla)
          .arg(degerler[i]->size());
  }
  return {};
}

bool IsBankasiKurumTopla(const Donem& donem, const BankaSubePostasi& sube, const QString& subeKodu,
                         const Banka::KrmMaasSecenekleri& s, Sheet& kurumBilgi) {
  // Only when the institution's first bank is kept at this branch.
  mvx::db::Cursor b = donem.BordroDb.query(
      QStringLiteral("SELECT BankaKurumHesapNo FROM Sabit_BankaBilgileri WHERE BankaSiraNo = 1 AND BankaSubeSiraNo = ?"),
      {sube.no});
  if (!b.next()) return false;
  const QString hesapNo = NullToTrimmedString(b.value(0));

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
  const Banka::TutarKaynaklari kaynaklar(donem, bs);
  const bool nVar = s.maas || s.kistel || s.terfi;
  Para toplamlar[3], agi, odenecek;
  bool var = false;
  for (mvx::db::Cursor c = donem.BordroDb.query(
           QStringLiteral("SELECT Per_Sira_No FROM Personel_Genel WHERE Per_Ay = ? AND IFNULL(Per_Ucretli, 0) < 2 "
                          "ORDER BY Per_Sira_No"),
           {donem.Ay});
       c.next();) {
    const Banka::KisiTutarlari t = kaynaklar.tutarlar(qint32(NullToCurrency(c.value(0)).toLongBankers()));
    const Para a = s.agi ? t.agi : Para();
    const Para toplam = t.maasNet + t.farkNet + t.ekDersNet + a;
    if (!(toplam > Para())) continue;
    // The chosen kinds packed from the left: N, F, E.
    int sutun = 0;
    if (nVar) toplamlar[sutun] = toplamlar[sutun] + t.maasNet, ++sutun;
    if (s.fark) toplamlar[sutun] = toplamlar[sutun] + t.farkNet, ++sutun;
    if (s.ekDers) toplamlar[sutun] = toplamlar[sutun] + t.ekDersNet, ++sutun;
    agi = agi + a;
    odenecek = odenecek + toplam;
    var = true;
  }
  if (!var) return false;
  const int r = kurumBilgi.maxRows() + 1;
  if (kurumBilgi.maxCols() < kIsBankasiSutunSayisi) kurumBilgi.setMaxCols(kIsBankasiSutunSayisi);
  kurumBilgi.setMaxRows(r);
  kurumBilgi.setText(r, iNo, QString::number(donem.KurumNo));
  kurumBilgi.setText(r, iAdi, donem.KurumAdi);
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

QStringList IsBankasiKayitlari(const Banka::DisketDeseni& desen, const Banka::DisketDegerleri& degerler,
                               const IsBankasiKutulari& k, const Sheet& kurumBilgi, int ay, const QString& subeKodu) {
  const QString kutuHatasi = KutulariDenetle(k);
  if (!kutuHatasi.isEmpty()) throw IsHatasi(kutuHatasi, kRutin);
  Para toplam;
  for (int r = 1; r <= kurumBilgi.maxRows(); ++r) toplam = toplam + hucre(kurumBilgi, r, iOdenecek);

  // A value fitted to its item; amounts and counts (sigmali) are never cut.
  const auto yaz = [](const Banka::Oge& o, const QString& deger, bool sigmali, const QString& yer) {
    if (sigmali && o.genislik > 0 && deger.size() > o.genislik)
      throw IsHatasi(QStringLiteral("%1: %2 alanının değeri (%3) %4 karakterlik alana sığmıyor. Dosya oluşturulmadı.")
                         .arg(yer, o.kod(), deger)
                         .arg(o.genislik),
                     kRutin);
    return Banka::Sigdir(deger, o);
  };
  const auto kayit = [&](const QString& format, int r, const QString& yer) {
    QString s;
    for (const Banka::Oge& o : Banka::OgeleriAyir(format, Banka::kOgeBoyu)) {
      const QString kod = o.kod().toUpper();
      const QChar tur = kod.isEmpty() ? QChar() : kod.at(0);
      const int no = kod.mid(1).toInt();
      QString deger;
      bool sigmali = false;
      if (tur == u'P' && r > 0) {
        switch (no) {
          case 1: deger = kurumBilgi.text(r, iSubeHesap); break;
          case 2: deger = kurumBilgi.text(r, iBankaSube); break;
          case 3: deger = subeKodu; break;
          case 4: deger = kurumBilgi.text(r, iAdi); break;
          case 5: case 7: deger = kurumBilgi.text(r, iHesapNo); break;
          case 6: deger = Banka::TutarYaz(hucre(kurumBilgi, r, iOdenecek), desen.kurusIsareti); sigmali = true; break;
          case 10: deger = QString::number(r); sigmali = true; break;
          case 11: deger = QString::number(ay); sigmali = true; break;
          default: break;
        }
      } else if (tur == u'K') {
        if (no == 1 && r > 0) deger = kurumBilgi.text(r, iSubeHesap).left(4);
        if (no == 11) deger = k.odemeTuru.trimmed();
      } else if (tur == u'G' && no >= 1 && no <= 16) {
        deger = degerler.genel[std::size_t(no - 1)];
      } else if (tur == u'S') {
        if (no == 2) deger = QString::number(kurumBilgi.maxRows()), sigmali = true;
        else if (no == 3) deger = Banka::TutarYaz(toplam, desen.kurusIsareti), sigmali = true;
        else if (no >= 1 && no <= 16) deger = degerler.sonuc[std::size_t(no - 1)];
      }
      s += yaz(o, deger, sigmali, yer);
    }
    return s;
  };

  QStringList l;
  if (desen.kurumKaydi)
    l << QStringLiteral("106") + k.subeKodu.trimmed().rightJustified(4, u'0') + k.firmaKodu.leftJustified(12, u' ') +
             k.kurumAdi.leftJustified(25, u' ') + QStringLiteral("TRY") + k.odemeTuru.leftJustified(1, u' ');
  for (int r = 1; r <= kurumBilgi.maxRows(); ++r)
    l << kayit(desen.personelFormati, r, QStringLiteral("%1. kurum (%2)").arg(r).arg(kurumBilgi.text(r, iAdi)));
  if (desen.sonucKaydi) l << kayit(desen.sonucFormati, 0, QStringLiteral("Sonuç kaydı"));
  for (const QString& s : std::as_const(l))
    if (mvx::text::firstControlCharacter(s) >= 0)
      throw IsHatasi(QStringLiteral("Banka dosyasının bir kaydında satır sonu ya da başka bir denetim karakteri var. "
                                    "Dosya oluşturulmadı."),
                     kRutin);
  return l;
}

bool IsBankasiDosyasiYaz(const QString& yol, const QStringList& kayitlar, QString* hata) {
  QByteArray veri;
  for (const QString& k : kayitlar) veri += mvx::text::encodeCp1254(k) + "\r\n";
  return mvx::io::writeFileAtomically(yol, veri, hata);
}

}  // namespace Eposta
