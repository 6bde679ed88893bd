#include "declarations/EmekliKesenek.h"

#include <QDir>
#include <QFileInfo>

#include "common/Hata.h"
#include "common/KurumDosyalari.h"
#include "common/Okuyucular.h"
#include "declarations/BildirgeOrtak.h"
#include "declarations/SatirYazici.h"
#include "engine/Gostergeler.h"
#include "engine/Hesaplama.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LineFile.h"
#include "platform/money/Para.h"
#include "platform/text/CodePage.h"

namespace EmekliKesenek {

namespace {

using MGenel::NullToCurrency;
using MGenel::NullToTrimmedString;

using Bildirge::ortak::tarihOku;

int tamSayi(const QVariant& v) { return int(NullToCurrency(v).toLongBankers()); }

// A column of the row; 0 when the table lacks it.
Para tutar(const mvx::db::Cursor& c, const char* ad) {
  const int i = c.columnIndex(QString::fromLatin1(ad));
  return i < 0 ? Para() : NullToCurrency(c.value(i));
}

struct Toplam {
  Para matrah, tazminat, devletEmekli, kisiEmekli, devletSaglik, kisiSaglik, girisArtisi, girisArtisKesintisi;
  int gun = 0;
};

// The grades and additional indicators a pay result was calculated with.
// -1 for a value the row does not hold.
struct Dereceler {
  int fiiliDerece = -1, fiiliKademe = -1, fiiliEk = -1, emekliDerece = -1, emekliKademe = -1, emekliEk = -1;
};

// Adds the person's row of a result table (normal pay, partial month, a difference period).
// Returns the row's income total, or nothing when there is no row. The first row whose
// calculation wrote its indicators gives the grades the file declares (`dereceler`).
std::optional<Para> sonucEkle(const mvx::db::Database& db, const QString& tablo, int ay, qint32 no, Toplam& t,
                              std::optional<Dereceler>& dereceler) {
  mvx::db::Cursor c =
      db.query(QStringLiteral("SELECT * FROM %1 WHERE Per_Ay = ? AND Per_Sira_No = ?").arg(tablo), {ay, no});
  if (!c.next()) return std::nullopt;
  const auto yazildi = [&](const char* ad) {
    const int i = c.columnIndex(QString::fromLatin1(ad));
    return i >= 0 && !c.value(i).isNull();
  };
  if (!dereceler && (yazildi("Per_FiiliGosterge") || yazildi("Per_FiiliEkGosterge"))) {
    // A value the row lacks (written before the grades were kept) stays the record's: -1.
    const auto n = [&](const char* ad) { return yazildi(ad) ? int(tutar(c, ad).toLongBankers()) : -1; };
    dereceler = Dereceler{n("Per_FiiliDerece"),  n("Per_FiiliKademe"),  n("Per_FiiliEkGosterge"),
                          n("Per_EmekliDerece"), n("Per_EmekliKademe"), n("Per_EmekliEkGosterge")};
  }
  t.matrah += tutar(c, "Per_Emekli_Matrah");
  t.tazminat += tutar(c, "Per_SGK_Tazminat_Tutari");
  t.devletEmekli += tutar(c, "Per_YaslilikPrimiDevlet") + tutar(c, "Per_EmekliKesenekDevlet");
  t.kisiEmekli += tutar(c, "Per_YaslilikPrimiKisi") + tutar(c, "Per_EmekliKesenekPersonel");
  t.devletSaglik += tutar(c, "Per_SaglikPrimiDevlet");
  t.kisiSaglik += tutar(c, "Per_SaglikPrimiKisi");
  t.girisArtisi += tutar(c, "Per_GirisArtisi");
  t.girisArtisKesintisi += tutar(c, "Per_GirisArtisKesintisi");
  return tutar(c, "Per_GelirlerToplami") + Para();
}

QString sayi(int n) { return QString::number(n); }
QString para(const Para& p) { return Bildirge::noktaliTutar(p); }
using Bildirge::ortak::ikiHane;
using Bildirge::ortak::guvenliAd;

}  // namespace

QString AyarYolu(const QString& programYolu, int kurumNo) {
  return KurumDosyalari::Yol(programYolu, KurumDosyalari::kEmekliDosya, kurumNo);
}

Ayarlar AyarlariOku(const QString& programYolu, int kurumNo) {
  Ayarlar a;
  const std::optional<QStringList> l = mvx::io::readLines(AyarYolu(programYolu, kurumNo));
  if (!l) return a;
  if (l->size() >= 1) a.dosyaAdi = l->at(0);
  if (l->size() >= 2) a.dosyaDizini = l->at(1);
  return a;
}

void AyarlariYaz(const QString& programYolu, int kurumNo, const Ayarlar& a) {
  const QString yol = AyarYolu(programYolu, kurumNo);
  const QString metin = a.dosyaAdi + QStringLiteral("\r\n") + a.dosyaDizini + QStringLiteral("\r\n");
  const std::optional<QByteArray> cp = mvx::text::encodeCp1254Exact(metin);
  QString hata;
  if (!mvx::io::writeFileAtomically(yol, cp ? *cp : metin.toUtf8(), &hata))
    throw IsHatasi(QStringLiteral("%1 dosyası yazılamadı: %2").arg(QDir::toNativeSeparators(yol), hata));
}

QList<Kisi> PersonelYukle(const Donem& donem, bool sonrasi) {
  const QString sinir = QStringLiteral("%1%2%3").arg(donem.yil()).arg(ikiHane(donem.Ay)).arg(15);
  QList<Kisi> l;
  mvx::db::Cursor c = donem.BordroDb.query(
      QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev, Per_Saymanlik_Personel_Karti, Per_Vergi_No, "
                     "Per_Kadro_Durumu, Per_Islem_Tarihi FROM Personel_Genel WHERE Per_Ay = ? AND Per_Ucretli IN (0, 4) "
                     "AND COALESCE(Per_15102008Sonrasi, 0) %1 0 ORDER BY Per_Sira_No")
          .arg(sonrasi ? QStringLiteral("<>") : QStringLiteral("=")),
      {donem.Ay});
  while (c.next()) {
    const QString kod = NullToTrimmedString(c, 6).left(2);
    const QDate islem = tarihOku(c.value(7));
    if ((kod == u"02" || kod == u"03") && islem.isValid() && islem.toString(QStringLiteral("yyyyMMdd")) < sinir) continue;
    Kisi k;
    k.no = qint32(NullToCurrency(c, 0).toLongBankers());
    const QString ad = NullToTrimmedString(c, 1), soyad = NullToTrimmedString(c, 2);
    k.adSoyad = ad + u' ' + soyad;
    k.gorev = NullToTrimmedString(c, 3);
    k.saymanlikNo = NullToTrimmedString(c, 4);
    k.vergiNo = NullToTrimmedString(c, 5);
    k.soyadAd = soyad + u' ' + ad;
    l.append(k);
  }
  return l;
}

QString Denetle(const Secim& s) {
  const QString ad = s.dosyaAdi.trimmed(), dizin = s.dosyaDizini.trimmed();
  if (ad.isEmpty()) return QStringLiteral("Lütfen Dosya Adını Giriniz.");
  if (dizin.isEmpty()) return QStringLiteral("Lütfen Dosyanın Oluşacağı Yeri Giriniz.");
  if (ad.size() > 20) return QStringLiteral("Dosya adı en çok 20 karakter olabilir.");
  if (!guvenliAd(ad))
    return QStringLiteral("Dosya adında \"/\", \"\\\", \":\" ya da \"..\" bulunamaz; yalnızca dosyanın adını giriniz.");
  if (!QFileInfo(dizin).isDir())
    return QStringLiteral("Dosyanın yeri bulunamadı: \"%1\". Lütfen var olan bir klasör seçiniz.").arg(dizin);
  return {};
}

QString DosyaYolu(const Secim& s) {
  return QDir(s.dosyaDizini.trimmed())
      .filePath(s.dosyaAdi.trimmed() + (s.sonrasi ? QStringLiteral("_5510_SONRASI") : QStringLiteral("_5510_ONCESI")) +
                QStringLiteral(".TXT"));
}

QByteArray Olustur(const Donem& donem, const Secim& s, const QList<qint32>& nolar) {
  const mvx::db::Database& db = donem.BordroDb;
  const int ay = donem.Ay;
  const QVariant anahtar =
      db.lookup(QStringLiteral("SELECT Sb_EmEkGos_FiilDer_Al FROM Sabit_Bilgiler WHERE Sb_Ay = ? LIMIT 1"), {ay});
  const bool fiiliDereceAlinsin = anahtar.isValid() && MGenel::NullToBoolean(anahtar);
  Bildirge::SatirYazici y(Bildirge::Kodlama::Cp1254);
  for (qint32 no : nolar) {
    mvx::db::Cursor p = db.query(QStringLiteral("SELECT * FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ?"), {no, ay});
    if (!p.next()) continue;
    const auto m = [&](const char* ad) { return NullToTrimmedString(p.value(QString::fromLatin1(ad))); };
    const auto n = [&](const char* ad) { return tamSayi(p.value(QString::fromLatin1(ad))); };
    const QString kim = QStringLiteral("%1 numaralı personel (%2 %3)").arg(no).arg(m("Per_Ad"), m("Per_Soyad"));
    // A text field: refused when it holds the separator or a character the file cannot hold.
    const auto metin = [&](const QString& deger, const QString& alanAdi) {
      if (deger.contains(u';'))
        throw IsHatasi(QStringLiteral("%1: \"%2\" alanında \";\" bulunamaz (dosyanın alan ayracıdır); dosya yazılmadı.")
                           .arg(kim, alanAdi));
      return y.alan(deger, kim, alanAdi);
    };

    Toplam t;
    std::optional<Dereceler> hesap;
    if (s.maas) {
      const std::optional<Para> gelir = sonucEkle(db, QStringLiteral("Personel_Aylik_Hesap"), ay, no, t, hesap);
      if (gelir && *gelir > Para()) t.gun = 30;
    }
    if (s.kistel) {
      mvx::db::Cursor k = db.query(
          QStringLiteral("SELECT Per_GelirlerToplami, Per_SskGun FROM Personel_Kistel WHERE Per_Ay = ? AND Per_Sira_No = ?"),
          {ay, no});
      const bool gelirli = k.next() && NullToCurrency(k.value(0)) > Para();
      const int gun = gelirli ? tamSayi(k.value(1)) : 0;
      sonucEkle(db, QStringLiteral("Personel_Kistel"), ay, no, t, hesap);
      if (t.gun == 0 && gelirli) t.gun = gun;
    }
    if (s.fark)
      for (int f : s.farkNolari) sonucEkle(db, QStringLiteral("Personel_Aylik_Hesap"), 12 + f, no, t, hesap);
    if (s.terfi) {
      mvx::db::Cursor c = db.query(
          QStringLiteral("SELECT * FROM Personel_Terfii WHERE Per_Ay = ? AND Per_Sira_No = ? AND TRIM(Per_Yil) = ?"),
          {ay, no, donem.CalismaYili.trimmed()});
      while (c.next()) {
        t.matrah += tutar(c, "Per_EmekliMatrahi");
        t.tazminat += tutar(c, "Per_SGK_Tazminat_Tutari");
        t.devletEmekli += tutar(c, "Per_YaslilikPrimiDevlet") + tutar(c, "Per_Emeklilik_20");
        t.kisiEmekli += tutar(c, "Per_YaslilikPrimiKisi") + tutar(c, "Per_Emeklilik_15");
        t.devletSaglik += tutar(c, "Per_SaglikPrimiDevlet");
        t.kisiSaglik += tutar(c, "Per_SaglikPrimiKisi");
        t.girisArtisi += tutar(c, "Per_Artis_100_1");
        t.girisArtisKesintisi += tutar(c, "Per_Artis_100_2");
      }
    }

    QString baslangic = QStringLiteral("0000");
    const QDate bas = tarihOku(
        db.lookup(QStringLiteral("SELECT Per_Emekli_Bas_Tar FROM Personel_Terfi_Bilgileri WHERE Per_Sira_No = ? LIMIT 1"), {no}));
    if (bas.isValid()) baslangic = bas.toString(QStringLiteral("MMdd"));

    int fiiliDerece = n("Per_Derece"), fiiliKademe = n("Per_Kademe"), fiiliEk = n("Per_EkGosterge");
    int emekliDerece = n("Per_Muktesep_Derece"), emekliKademe = n("Per_Muktesep_Kademe"), emekliEk = n("Per_Muktesep_EkGos");
    QString kidem = ikiHane(n("Per_KidemYili")) + ikiHane(n("Per_KidemAy")) + QStringLiteral("00");
    const QString gorev = m("Per_Gorev");
    // The grades and indicators the month was paid with: the result row's (the indicator of the
    // duty's allowances, not the person's own boxes); the record's only for a row without them.
    if (hesap) {
      for (auto [hedef, deger] : {std::pair{&fiiliDerece, hesap->fiiliDerece}, std::pair{&fiiliKademe, hesap->fiiliKademe},
                                  std::pair{&fiiliEk, hesap->fiiliEk}, std::pair{&emekliDerece, hesap->emekliDerece},
                                  std::pair{&emekliKademe, hesap->emekliKademe}, std::pair{&emekliEk, hesap->emekliEk}})
        if (deger >= 0) *hedef = deger;
    }
    if (n("Per_TerfiOldu") == 1) {
      const QString tur = m("Per_SonTerfiTuru");
      const bool kidemDegisti = n("Per_SonKidemYili") != n("Per_KidemYili");
      // A promotion the salary was calculated with is in the result row already.
      const bool maastaHesaplandi = hesap && n("Per_TerfiMaastaYapildi") == 1;
      if ((tur == u"T" || tur == u"H") && !maastaHesaplandi) {
        fiiliDerece = n("Per_SonFiiliDerece");
        fiiliKademe = n("Per_SonFiiliKademe");
        fiiliEk = MGenel::EkGosterge_Bul(donem, fiiliDerece, gorev);
      }
      if ((tur == u"H" || tur == u"E") && !maastaHesaplandi) {
        emekliDerece = n("Per_SonEmekliDerece");
        emekliKademe = n("Per_SonEmekliKademe");
        const bool torba = MGenel::NullToBoolean(p.value(QStringLiteral("Per_TorbaKadro")));
        // With the switch on and outside a pooled cadre the actual grade's indicator; otherwise
        // the engine's retirement indicator for the new grade.
        emekliEk = !torba && fiiliDereceAlinsin
                       ? MGenel::EkGosterge_Bul(donem, fiiliDerece, gorev)
                       : int(Hesaplama::EmekliEkGosterge(false, torba, fiiliEk,
                                                         MGenel::EkGosterge_Bul(donem, emekliDerece, gorev),
                                                         n("Per_Muktesep_IlaveEkGos")));
      }
      if ((tur == u"H" || tur == u"K") && kidemDegisti) kidem = ikiHane(n("Per_SonKidemYili")) + QStringLiteral("0100");
    }

    const QString tc = metin(m("Per_TcKimlikNo"), QStringLiteral("TC Kimlik No"));
    const QString sicil = metin(m("Per_Emekli_Sicil_No"), QStringLiteral("Emekli Sicil No"));
    const QString ad = metin(m("Per_Ad"), QStringLiteral("Adı"));
    const QString soyad = metin(m("Per_Soyad"), QStringLiteral("Soyadı"));
    const QString bos = QStringLiteral(" ");
    QStringList alanlar;
    if (s.sonrasi)
      alanlar = {tc, sicil, ad, soyad, bos, bos, QStringLiteral("0"), bos, QStringLiteral("0"), sayi(emekliDerece),
                 sayi(emekliKademe), sayi(emekliEk), kidem, sayi(t.gun), para(t.tazminat), para(t.matrah - t.tazminat),
                 QStringLiteral("0"), para(t.matrah), para(t.kisiEmekli), para(t.kisiSaglik), para(t.devletEmekli),
                 para(t.devletSaglik)};
    else
      alanlar = {tc, sicil, ad, soyad, bos, baslangic, sayi(emekliDerece), sayi(emekliKademe), sayi(emekliEk),
                 sayi(fiiliDerece), sayi(fiiliKademe), sayi(fiiliEk), kidem, para(t.kisiEmekli),
                 para(t.girisArtisKesintisi), para(t.devletEmekli), para(t.girisArtisi), para(t.devletSaglik), bos, bos,
                 bos};
    y.satir(alanlar.join(u';'));
  }
  return y.bytes();
}

QString Yaz(const Donem& donem, const Secim& s, const QList<qint32>& nolar) {
  if (const QString red = Denetle(s); !red.isEmpty()) throw IsHatasi(red);
  const QByteArray bytes = Olustur(donem, s, nolar);
  const QString yol = DosyaYolu(s);
  QString hata;
  if (!mvx::io::writeFileAtomically(yol, bytes, &hata))
    throw IsHatasi(QStringLiteral("%1 dosyası yazılamadı: %2").arg(QDir::toNativeSeparators(yol), hata));
  return yol;
}

QString TamamMesaji(const QString& yol) {
  return QDir::toNativeSeparators(yol) + QStringLiteral("\r\n\r\nDOSYASI OLUŞTURULDU.\r\n\r\n");
}

}  // namespace EmekliKesenek
