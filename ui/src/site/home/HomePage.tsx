import { Audiences } from './Audiences';
import { ClosingBand } from './ClosingBand';
import { Differentiators } from './Differentiators';
import { FeaturedProducts } from './FeaturedProducts';
import { FiguresBand } from './FiguresBand';
import { HomeHero } from './HomeHero';
import { HomeSecurityBand } from './HomeSecurityBand';
import { HowItWorks } from './HowItWorks';
import { SuiteFamilies } from './SuiteFamilies';
import '../site.css';

export default function HomePage() {
  return (
    <>
      <HomeHero />
      <FiguresBand />
      <HomeSecurityBand />
      <Differentiators />
      <FeaturedProducts />
      <HowItWorks />
      <Audiences />
      <SuiteFamilies />
      <ClosingBand />
    </>
  );
}
