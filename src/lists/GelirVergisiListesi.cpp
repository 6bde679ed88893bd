#include "lists/GelirVergisiListesi.h"

#include <QHash>

#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "engine/AySabitleri.h"
#include "engine/KesintiOrtak.h"
#include "engine/MotorOkuyuculari.h"
#include "lists/CokSatirliBordro.h"
#include "lists/ListeKaynaklari.h"
#include "payrolls/BordroOrtak.h"
#include "payrolls/SonucSatiri.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Regional.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

namespace GelirVergisiListesi {

namespace {

constexpr int D = kEnFazlaDilim;

// The columns of the normal, difference, partial and promotion rows: the base, the bracket bases
// and taxes, the tax and the exemption of the tax.
QStringList maasSutunlari(bool terfi) {
  QStringList l{terfi ? QStringLiteral("Per_GV_Matrahi") : QStringLiteral("Per_AylikGVmatrahi")};
  for (int k = 1; k <= D; ++k) l << QStringLiteral("Per_Gelir_Vergisi_Dilim_%1").arg(k);
  for (int k = 1; k <= D; ++k) l << QStringLiteral("Per_GelirVergisi%1").arg(k);
  l << QStringLiteral("Per_GelirVergisi") << QStringLiteral("Per_AsgariVergiIstisnasi_GV");
  return l;
}

void ekle(Satir& s, const Para* r) {
  if (!r) return;
  s.matrah += r[0];
  for (int k = 0; k < D; ++k) {
    s.dilimMatrahi[size_t(k)] += r[1 + k];
    s.dilimVergisi[size_t(k)] += r[1 + D + k];
  }
  s.vergi += r[1 + 2 * D];
  s.istisna += r[2 + 2 * D];
}

}  // namespace

Sonuc Topla(const Donem& donem, const QList<Kisi>& kisiler, const Turler& t) {
  Sonuc sonuc;
  const mvx::db::Database& db = donem.BordroDb;
  const int m = donem.Ay;
  auto oku = [&](const QString& ad, auto&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      sonuc.uyarilar << Listeler::OkumaHatasi(ad, e);
    }
  };
  // The rates: the month's brackets in the engine's order, the open top bracket last.
  oku(QStringLiteral("Sabit_Gelir_Vergisi_Dilimleri"), [&] {
    const Hesaplama::VergiDilimleri d = Hesaplama::GelirVergisiDilimleriniYukle(db, m);
    for (size_t k = 0; k < size_t(D) && k < d.Dilimler.size(); ++k)
      sonuc.oranlar.push_back(float(d.Dilimler[k].Oran.toDouble()));
  });
  sonuc.istisnali = Hesaplama::IstisnaKurallari(donem);
  // A month without brackets still lists its bases and taxes under one column.
  const int dilimSayisi = std::max(1, int(sonuc.oranlar.size()));
  Listeler::SonucTablosu maas, kistel, terfi, ekders, ekdersDilim;
  QList<int> farklar;
  if (t.fark) oku(QStringLiteral("Sabit_Fark_Bilgileri"), [&] {
      // The difference periods that belong to the month.
      const QHash<int, int> aylar = Bordrolar::FarkTabanAylari(db);
      for (auto it = aylar.cbegin(); it != aylar.cend(); ++it)
        if (it.value() == m) farklar << 12 + it.key();
    });
  QList<int> maasAylari;
  if (t.normal) maasAylari << m;
  maasAylari << farklar;
  if (!maasAylari.isEmpty()) oku(QStringLiteral("Personel_Aylik_Hesap"), [&] {
      maas = Listeler::SonucTablosu(db, QStringLiteral("Personel_Aylik_Hesap"), maasAylari, maasSutunlari(false));
    });
  if (t.kistel) oku(QStringLiteral("Personel_Kistel"), [&] {
      kistel = Listeler::SonucTablosu(db, QStringLiteral("Personel_Kistel"), {m}, maasSutunlari(false));
    });
  if (t.terfi) oku(QStringLiteral("Personel_Terfii"), [&] {
      Listeler::SonucTablosu::Ayarlar a;
      a.birlestir = Listeler::SonucTablosu::Birlestir::Topla;
      a.ekKosul = QStringLiteral("Per_Yil = ?");
      a.ekDeger = donem.CalismaYili;
      terfi = Listeler::SonucTablosu(db, QStringLiteral("Personel_Terfii"), {m}, maasSutunlari(true), a);
    });
  QHash<qint32, int> ekdersIlkDilim;
  if (t.ekders) oku(QStringLiteral("Ekders_Hesaplari"), [&] {
      ekders = Listeler::SonucTablosu(db, QStringLiteral("Ekders_Hesaplari"), {m},
                                      {QStringLiteral("GelirVergisiMatrahi"), QStringLiteral("GelirVergisiMatrahiDilim1"),
                                       QStringLiteral("GelirVergisiMatrahiDilim2"), QStringLiteral("GelirVergisiDilim1"),
                                       QStringLiteral("GelirVergisiDilim2"), QStringLiteral("GelirVergisi"),
                                       QStringLiteral("AsgariVergiIstisnasi_GV")});
      // The first bracket of the tax, a digit in the first character.
      for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT Per_Sira_No, GelirVergisiDilimleri FROM Ekders_Hesaplari "
                                                       "WHERE Per_Ay = ? ORDER BY rowid"),
                                        {m});
           c.next();) {
        const qint32 no = qint32(MGenel::NullToCurrency(c, 0).toLongBankers());
        if (ekdersIlkDilim.contains(no)) continue;
        const int b = MGenel::NullToTrimmedString(c, 1).left(1).toInt();
        ekdersIlkDilim.insert(no, b < 1 ? 1 : b);
      }
    });
  // The tax numbers of the month's persons.
  QHash<qint32, QString> vergiNolari;
  oku(QStringLiteral("Personel_Genel"), [&] {
    for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT Per_Sira_No, Per_Vergi_No FROM Personel_Genel WHERE Per_Ay = ?"), {m});
         c.next();)
      vergiNolari.insert(qint32(MGenel::NullToCurrency(c, 0).toLongBankers()), MGenel::NullToTrimmedString(c, 1));
  });

  for (const Kisi& k : kisiler) {
    if (!k.isaretli) continue;
    Satir s;
    s.no = k.no;
    s.ad = k.ad;
    s.vergiNo = vergiNolari.value(k.no);
    s.kumulatif = k.kumulatifMatrah;
    if (t.normal) ekle(s, maas.satir(k.no, m));
    for (int f : farklar) ekle(s, maas.satir(k.no, f));
    if (const Para* e = t.ekders ? ekders.satir(k.no, m) : nullptr) {
      s.matrah += e[0];
      s.vergi += e[5];
      s.istisna += e[6];
      const int b = std::min(ekdersIlkDilim.value(k.no, 1), dilimSayisi);
      // A tax that starts in the top bracket has no bracket above it: both parts stay there.
      const int b2 = std::min(b + 1, dilimSayisi);
      s.dilimMatrahi[size_t(b - 1)] += e[1];
      s.dilimMatrahi[size_t(b2 - 1)] += e[2];
      s.dilimVergisi[size_t(b - 1)] += e[3];
      s.dilimVergisi[size_t(b2 - 1)] += e[4];
    }
    if (t.terfi) ekle(s, terfi.satir(k.no, m));
    if (t.kistel) ekle(s, kistel.satir(k.no, m));
    // What is printed: amounts of two decimals, which the totals add.
    // Brackets beyond the month's (a row of another month's brackets) count in its top one.
    for (int i = dilimSayisi; i < D; ++i) {
      s.dilimMatrahi[size_t(dilimSayisi - 1)] += s.dilimMatrahi[size_t(i)];
      s.dilimVergisi[size_t(dilimSayisi - 1)] += s.dilimVergisi[size_t(i)];
      s.dilimMatrahi[size_t(i)] = s.dilimVergisi[size_t(i)] = Para();
    }
    for (Para* p : {&s.kumulatif, &s.matrah, &s.vergi, &s.istisna}) *p = p->roundHalfAwayFromZero(2);
    for (Para& p : s.dilimMatrahi) p = p.roundHalfAwayFromZero(2);
    for (Para& p : s.dilimVergisi) p = p.roundHalfAwayFromZero(2);
    sonuc.satirlar.push_back(std::move(s));
  }
  return sonuc;
}

}  // namespace GelirVergisiListesi
