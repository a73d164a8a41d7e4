import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { describe, expect, it } from 'vitest';
import { CodeInput, placeDigit } from './CodeInput';

describe('placeDigit', () => {
  it.each([
    ['', 0, '7', '7'],
    ['', 3, '4', '4'],
    ['12', 2, '3', '123'],
    ['12', 5, '9', '12   9'],
    ['123456', 2, '', '12456'],
    ['123456', 0, '', '23456'],
    ['123456', 5, '', '12345'],
    ['123', 1, 'a8b', '183'],
    ['123', 1, 'x', '13'],
    ['12', 1, '98', '19'],
  ])('%j with %j typed into box %i gives %j', (value, index, typed, expected) => {
    expect(placeDigit(value, index, typed)).toBe(expected);
  });
});

function Harness({ initial = '' }: { initial?: string }) {
  const [code, setCode] = useState(initial);
  return (
    <>
      <CodeInput value={code} onChange={setCode} />
      <output>{code}</output>
    </>
  );
}

const box = (index: number) => screen.getByLabelText(`Digit ${index + 1} of 6`);

describe('CodeInput', () => {
  it('takes the focus when empty and moves on with every digit', async () => {
    const user = userEvent.setup();
    render(<Harness />);
    expect(box(0)).toHaveFocus();
    await user.keyboard('4x8');
    expect(screen.getByRole('status')).toHaveTextContent(/^48$/);
    expect(box(2)).toHaveFocus();
    await user.keyboard('1234');
    expect(screen.getByRole('status')).toHaveTextContent(/^481234$/);
    expect(box(5)).toHaveFocus();
  });

  it('goes back a box on Backspace in an empty box', async () => {
    const user = userEvent.setup();
    render(<Harness initial="12" />);
    expect(box(0)).not.toHaveFocus();
    await user.click(box(2));
    await user.keyboard('{Backspace}');
    expect(box(1)).toHaveFocus();
    await user.keyboard('{Backspace}');
    expect(screen.getByRole('status')).toHaveTextContent(/^1$/);
    expect(box(1)).toHaveFocus();
  });
});
