// The screens' command wrapper: a failed step is told in a box naming the step, and the screen
// goes on.

#include <gtest/gtest.h>

#include <stdexcept>

#include "BildirgeVerisi.h"
#include "declarations/ekran/BildirgeKomutu.h"

namespace bildirgekomutu_testleri {

using mvx::ui::Answer;

class BildirgeKomutuTest : public mvx::test::BildirgeVerisi {};

TEST_F(BildirgeKomutuTest, HataAdiylaBildirilirEkranSurer) {
  answers().answer(Answer::Ok);
  bool sonra = false;
  EXPECT_FALSE(BildirgeKomutu::Calistir(QStringLiteral("PERSONEL_GOSTER"),
                                        [&] {
                                          throw std::runtime_error("Veritabanı okunamadı");
                                          sonra = true;
                                        },
                                        nullptr));
  EXPECT_FALSE(sonra);
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages()[0].request.text.contains(u"Veritabanı okunamadı"));
  EXPECT_TRUE(answers().messages()[0].request.text.endsWith(u"(PERSONEL_GOSTER)"));
}

TEST_F(BildirgeKomutuTest, HatasizIsSessizBiter) {
  int n = 0;
  EXPECT_TRUE(BildirgeKomutu::Calistir(QStringLiteral("Personel_Kaydet"), [&] { ++n; }, nullptr));
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(answers().messages().empty());
}

}  // namespace bildirgekomutu_testleri
